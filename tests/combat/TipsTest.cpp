// Number formatting, floating numbers, one-line tips and the colour table.
#include "combat/NumMgr.h"
#include "combat/PZImageText.h"
#include "combat/TipsMgr.h"
#include "combat/TipsOneKey.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UIRect.h"
#include "tests/combat/CombatFixture.h"

namespace combat_test {
namespace {

// Checks number formatting, rich text and colours by calling them directly, and floating numbers
// and tips by creating them and stepping frames. Floating numbers are looked up under the pool
// root and tips under the top UI layer; an absent parent gives an empty list. Tests that expect a
// single number clear the pool first, since numbers from earlier cases would be counted as well.
// The timed tests step to just before and just after a deadline, so a change in the display times
// breaks them.
class TipsTest : public CombatFixture {
 protected:
  static std::vector<PZ动态数字ImageText*> Numbers() {
    wl::GameObject* pool = PoolMgr::GetInstance().poolObj缓存池的父物体.get();
    return pool ? pool->GetComponentsInChildren<PZ动态数字ImageText>() : std::vector<PZ动态数字ImageText*>{};
  }
  static std::vector<TipsOneKey*> Tips() {
    wl::GameObject* top = UIManager::GetInstance().Get_UI_layerFather(E_UI显示层::Top高层);
    return top ? top->GetComponentsInChildren<TipsOneKey>() : std::vector<TipsOneKey*>{};
  }
};

TEST_F(TipsTest, LargeNumbersTakeAChineseUnit) {
  struct Case {
    float value;
    int digits;
    std::string text;
  };
  // Units go up in steps of ten thousand: 12345 / 10000 is 1.2345, cut to one digit as 1.2万, while
  // 9999 stays plain. The letters follow the same steps, with aa at 1e16 and ad three steps later
  // at 1e28.
  const Case cases[] = {
      {12345, 1, "1.2万"},     {9999, 2, "9999"},      {123456789.0f, 2, "1.23亿"}, {0, 0, "0"},
      {10000, 0, "1万"},       {1.5e12f, 1, "1.5万亿"}, {2e16f, 0, "2aa"},       {3.2e28f, 1, "3.2ad"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumMgr::GetInstance().SZ大额数值单位转换(c.value, c.digits), c.text) << c.value;
  // 1e32 is one step past ad, the last unit used above. The result must begin with the
  // out-of-range message and carry something after it.
  for (float overflow : {1e32f, 5e35f}) {
    const std::string text = NumMgr::GetInstance().SZ大额数值单位转换(overflow, 2);
    EXPECT_EQ(text.rfind("超出单位表中的最大单位", 0), 0u) << overflow;
    EXPECT_GT(text.size(), std::string("超出单位表中的最大单位").size()) << overflow;
  }
}

TEST_F(TipsTest, RoundingHalvesGoUp) {
  struct Case {
    float value;
    int digits;
    float rounded;
  };
  // Halves go towards positive infinity, unlike std::round, which would turn -1.5 into -2. Adding
  // 0.5 and taking the floor gives these results: -1.5 becomes -1, and -2.6 becomes floor(-2.1),
  // which is -3.
  const Case cases[] = {{-1.5f, 0, -1}, {2.5f, 0, 3}, {1.2345f, 2, 1.23f}, {1.235f, 1, 1.2f}, {-2.6f, 0, -3}, {7, 3, 7}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(NumMgr::Round(c.value, c.digits), c.rounded) << c.value;
}

TEST_F(TipsTest, DisplayMappingKeepsWholeNumbersAndRoundsFractionsUp) {
  // Since fractions go up, the smallest excess left on a whole number would show it one too high,
  // 60 as 61. Whole numbers of several sizes must therefore come back unchanged.
  for (float n : {1.0f, 2.0f, 60.0f, 999.0f, 5000.0f, 9000.0f})
    EXPECT_FLOAT_EQ(NumMgr::GetInstance().Getnum显示的值加密偏移(n), n) << n;
  EXPECT_FLOAT_EQ(NumMgr::GetInstance().Getnum显示的值加密偏移(1.5f), 2);
  EXPECT_FLOAT_EQ(NumMgr::GetInstance().Getnum显示的值加密偏移(41.01f), 42);
}

TEST_F(TipsTest, NumberTextPutsThePrefixInRedAndTheNumberInItsColour) {
  const std::pair<E_color, const char*> cases[] = {
      {E_color::null透明, "#FF2000"}, {E_color::白色, "#414141"}, {E_color::绿色, "#12FF00"},
      {E_color::蓝色, "#00E4FF"},     {E_color::橙色, "#FFF000"}, {E_color::紫色, "#D800FF"},
      {E_color::红色, "#FF2000"},     {E_color::黑灰, "#FF2000"}, {E_color::橘红, "#FF2000"},
  };
  for (auto [colour, hex] : cases) {
    std::string text;
    ASSERT_TRUE(PZ动态数字ImageText::富文本("12", colour, "BJ", text));
    EXPECT_EQ(text, std::string("<color=#FF2000>BJ</color><color=") + hex + ">12</color>\n") << static_cast<int>(colour);
  }
  std::string text = "kept";
  // 9 lies outside the colours listed above. The call reports failure and must leave the caller's
  // string as it was.
  EXPECT_FALSE(PZ动态数字ImageText::富文本("12", static_cast<E_color>(9), "", text));
  EXPECT_EQ(text, "kept");
}

TEST_F(TipsTest, ColourTable) {
  struct Case {
    int colour;
    uint8_t r, g, b, a;
  };
  // Values outside the table, here 9 and -1, give transparent black. Entry 0 is transparent as
  // well, but white.
  const Case cases[] = {{0, 255, 255, 255, 0}, {1, 135, 135, 135, 255}, {2, 0, 255, 0, 255},  {3, 0, 255, 255, 255},
                        {4, 255, 130, 0, 255}, {5, 255, 0, 255, 255},   {6, 255, 0, 0, 255},  {7, 51, 51, 51, 255},
                        {8, 255, 0, 135, 255}, {9, 0, 0, 0, 0},         {-1, 0, 0, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(TipsMgr::GetColor(static_cast<E_color>(c.colour)), wl::Color::FromRGBA8(c.r, c.g, c.b, c.a)) << c.colour;
}

TEST_F(TipsTest, FloatingNumbersCutTowardZeroRiseAndReturnToThePool) {
  // The fragments start at the closing bracket of the colour tag, so 12 cannot match the tail of a
  // longer number such as 112.
  const std::pair<float, const char*> cases[] = {{12.9f, ">12</color>"}, {-3.7f, ">-3</color>"}, {0.4f, ">0</color>"}};
  for (auto [num, shown] : cases) {
    PoolMgr::GetInstance().ClearAll清空缓存池();
    TipsMgr::GetInstance().PZ_ImgeNumber图片数字飘血伤害显示(num, {2, 3, 0}, E_color::红色, "");
    auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_NE(numbers[0]->TipText->text().find(shown), std::string::npos) << num;
  }
  // This is the number from the last case. No frame has run since it was made, so its height is
  // still the starting one.
  PZ动态数字ImageText* pz = Numbers()[0];
  const float y0 = pz->transform().position().y;
  // One frame short of the display time the number must still be there; the three steps further
  // down carry it past the end.
  Step(static_cast<int>(pz->显示时间 / kDt) - 1);
  ASSERT_TRUE(pz->gameObject().activeInHierarchy());
  EXPECT_NEAR(pz->transform().position().y - y0, pz->显示时间 * pz->偏移距离, 0.05f);  // 1.8 in 1.2 s
  EXPECT_FLOAT_EQ(pz->transform().position().x, 2);
  Step(3);
  EXPECT_FALSE(pz->gameObject().activeInHierarchy());
}

TEST_F(TipsTest, ATipStandsThenClimbsAndLeavesWhilePaused) {
  // With the time scale at zero, the tip can only move and leave if it runs on unscaled time.
  wl::Time::SetTimeScale(0);
  TipsMgr::GetInstance().Get_OnekeyTips提示("开启自动拾取成功!");
  auto tips = Tips();
  ASSERT_EQ(tips.size(), 1u);
  TipsOneKey* tip = tips[0];
  EXPECT_EQ(tip->GetControlUIZJ组件<wl::TextGraphic>("Tipstext")->text, "开启自动拾取成功!");
  EXPECT_EQ(tip->transform().localScale(), (wl::Vec3{1, 1, 1}));
  auto* rect = tip->GetComponent<wl::UIRect>();
  EXPECT_EQ(rect->anchoredPosition(), wl::Vec2{});  // at the layer's centre
  Step(static_cast<int>(1.8f / kDt));
  EXPECT_EQ(rect->anchoredPosition(), wl::Vec2{});  // standing for 1.85 s
  Step(static_cast<int>(0.3f / kDt));
  EXPECT_GT(rect->anchoredPosition().y, 0);
  Step(static_cast<int>(1.1f / kDt));  // 3.2 s in
  EXPECT_TRUE(tip->gameObject().activeInHierarchy());
  // The tip has to go between 3.2 and 3.5 s. Its position can still be read afterwards because the
  // object is only deactivated.
  Step(static_cast<int>(0.3f / kDt));  // 3.5 s in
  EXPECT_FALSE(tip->gameObject().activeInHierarchy());
  // Fifteen climbs of Speed x 10.
  EXPECT_NEAR(rect->anchoredPosition().y, 15 * tip->Speed * 10, 1e-3f);
}

// The second tip is asked for while the first is still showing, so it must not take over the first
// one's object.
TEST_F(TipsTest, SeveralTipsRunOnTheirOwnObjects) {
  TipsMgr::GetInstance().Get_OnekeyTips提示("一");
  TipsMgr::GetInstance().Get_OnekeyTips提示("二");
  EXPECT_EQ(Tips().size(), 2u);
}

}  // namespace
}  // namespace combat_test
