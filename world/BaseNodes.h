#pragma once
// One cell of the pathfinding grid and whether it can be walked.

enum class E_Node_Type { Walk可以走的格子 = 0, Stop不能走的格子 = 1 };

struct BaseNodes格子基类 {
  int x = 0;  // column
  int y = 0;  // row
  float f消耗距离 = 0;  // g + h
  float g起点距离 = 0;  // cost from the start
  float h终点距离 = 0;  // estimate to the end
  BaseNodes格子基类* father当前格子的父对象 = nullptr;  // the cell it was reached from
  E_Node_Type type = E_Node_Type::Walk可以走的格子;

  BaseNodes格子基类() = default;
  BaseNodes格子基类(int x_, int y_, E_Node_Type type_) : x(x_), y(y_), type(type_) {}
};
