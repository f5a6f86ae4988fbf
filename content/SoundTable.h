#pragma once
// The stages' music manager: its two players and the designer's sound table.
namespace wl {
class GameObject;
}

void BuildMusicManager(wl::GameObject* holder);
