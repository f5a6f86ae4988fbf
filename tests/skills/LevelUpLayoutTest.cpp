// Every skill of the shipped table fits its card and its row of the list, at every level.
#include <string>

#include "data/JsonMgr.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UIRect.h"
#include "skills/CellTF.h"
#include "tests/skills/LevelUpFixture.h"

namespace {
using namespace skills_test;

class LevelUpLayoutTest : public LevelUpFixture {
 protected:
  // The ASSERT leaves only this helper, so after a missing label the calling loop still checks the
  // other names.
  static void ExpectFits(const BaseUI基类& cell, const std::string& name) {
    auto* label = cell.GetControlUIZJ组件<wl::TextGraphic>(name);
    ASSERT_NE(label, nullptr) << name;
    const wl::Rect box = label->GetComponent<wl::UIRect>()->rect();
    const wl::Vec2 need = label->preferredSize();
    // Half a unit of slack absorbs rounding in the text measurement: a box 200 wide accepts text
    // up to 200.5 wide.
    EXPECT_LE(need.x, box.w + 0.5f) << name << ": " << label->text;
    EXPECT_LE(need.y, box.h + 0.5f) << name << ": " << label->text;
  }
};

TEST_F(LevelUpLayoutTest, EveryShippedSkillFitsItsCardAndItsRow) {
  const auto table = JsonMgr::GetInstance().LoadJosnData加载方法_to_info<Jninfo玩家成长技能信息s>(
      "Jninfo玩家成长技能信息", E_Path存档地址类型::JsonDate数据固定地址);
  // With an empty table the loop below would pass without checking anything.
  ASSERT_FALSE(table.Listinfo.empty());
  wl::GameObject* cardObject = wl::Resources::Instantiate("UI_Panel_所有UI面板/PanelWJ随机成长技能面板/Cell随机成长技能");
  wl::GameObject* rowObject = wl::Resources::Instantiate("UI_Panel_所有UI面板/PanelJn玩家天赋技能成长/Cell天赋技能");
  ASSERT_NE(cardObject, nullptr);
  ASSERT_NE(rowObject, nullptr);
  auto* card = cardObject->GetComponent<Cell随机成长技能>();
  auto* row = rowObject->GetComponent<Cell天赋技能>();
  for (const Skill& skill : table.Listinfo) {
    // Adds the skill's name to a failure inside the loop, as the helper itself reports only the
    // control and its text.
    SCOPED_TRACE(skill->name_str);
    skill->Lv_int = skill->LvMax;  // the widest level and the highest price
    // One card and one row are refilled for every skill, so the measurements also depend on each
    // fill replacing the texts of the skill before it.
    card->InitDate导入信息(skill);
    row->InitDate导入信息(skill);
    for (const char* name : {"ItemName", "Item类型", "TipsText"}) ExpectFits(*card, name);
    for (const char* name : {"ItemName", "LvText", "TipsText"}) ExpectFits(*row, name);
  }
}
}  // namespace
