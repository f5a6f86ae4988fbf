/*
 * Connects one toolbar slot to the drag events, the skill registry and the cooldown display. Awake
 * wires the pointer events, InitDate导入信息 replaces the content and registers it, and Update
 * compares the skill's cooling state with that of the previous frame to start the overlay. The
 * content in Addinfo is read afresh through Skill(), so the handlers stay valid after a swap.
 */
#include "skills/CellDrag.h"

#include "core/EventCenter.h"
#include "core/ResourcePaths.h"
#include "engine/ui/PointerEventData.h"
#include "skills/ItemTip.h"
#include "skills/SkillCellView.h"
#include "skills/Jnmgr.h"
#include "skills/SkillManager.h"
#include "skills/UICdTimer.h"
#include "ui/UIManager.h"

void CellDrag拖动格子::Awake() {
  BaseUI基类::Awake();
  ImageEvent = GetControlUIZJ组件<wl::Image>("btn选择");
  ItemIcon = GetControlUIZJ组件<wl::Image>("ItemIcon");
  FwIcon = GetControlUIZJ组件<wl::Image>("FwIcon");
  // Without this image there is nothing to receive the pointer, so the slot can be neither dragged
  // nor tapped.
  if (!ImageEvent) return;
  using Type = wl::PointerEventType;
  auto relay = [this](std::string_view name) {
    // The lambda keeps a view of the name, not a copy, so the text must outlive the listener.
    return [this, name](wl::PointerEventData&) { EventCenter事件监听::GetInstance().EventTrigger事件触发<CellDrag拖动格子*>(name, this); };
  };
  UIManager::AddEventListener给UI添加事件(ImageEvent.get(), Type::Enter, relay(EventName::Enter进入格子));
  UIManager::AddEventListener给UI添加事件(ImageEvent.get(), Type::Exit, relay(EventName::Exite离开格子));
  UIManager::AddEventListener给UI添加事件(ImageEvent.get(), Type::Down, relay(EventName::BeginDrag开始拖动));
  UIManager::AddEventListener给UI添加事件(ImageEvent.get(), Type::Up, relay(EventName::EndDrag结束拖动));
  // Passes the pointer data instead of the slot, since the floating icon has to follow its
  // position.
  UIManager::AddEventListener给UI添加事件(ImageEvent.get(), Type::Drag, [](wl::PointerEventData& data) {
    EventCenter事件监听::GetInstance().EventTrigger事件触发<wl::PointerEventData*>(EventName::Drag拖动中, &data);
  });
  UIManager::AddEventListener给UI添加事件(ImageEvent.get(), Type::Click, [this](wl::PointerEventData&) {
    if (auto skill = Skill()) ItemTip背包物品技能书提示面板::Show(skill, ::E_BagCell类型::BagCell工具箱格子);
  });
}

// The overlay starts when the bound skill goes from ready to cooling; the skill manager's tick
// runs it down.
void CellDrag拖动格子::Update() {
  auto skill = Skill();
  BaseSkill技能基类* fired = skill ? SkillManager技能触发管理器::GetInstance().Find技能("Skill" + skill->name_str) : nullptr;
  // A skill object that has not been initialised also has its ready flag down, so it must be ruled
  // out here or it would pass for cooling.
  const bool cooling = fired && fired->is完成初始化 && !fired->is进入技能冷却完成;
  if (cooling && !冷却中_ && CdTimer && ItemIcon) {
    CdTimer->gameObject().SetActive(true);
    CdTimer->init初始化导入信息(&ItemIcon->gameObject(), fired->CdTime冷却时间, nullptr);
    if (CdTimer->CdImage) CdTimer->CdImage->SetFillAmount(1);
    SkillManager技能触发管理器::GetInstance().AddUICdTime冷却计时器更新(&gameObject(), CdTimer.get());
  }
  if (!fired && CdTimer) CdTimer->gameObject().SetActive(false);
  // Stored after the comparison above; stored earlier, the change from ready to cooling would go
  // unseen and the overlay would not start.
  冷却中_ = cooling;
}

void CellDrag拖动格子::InitDate导入信息(std::optional<ItemCellInfo导入格子信息> info) {
  auto* registry = Jnmgr玩家技能管理器::GetInstance();
  Addinfo = std::move(info);
  // Forgetting the old state lets a skill that is already cooling when it is dropped here start
  // the overlay on the next Update.
  冷却中_ = false;
  if (CdTimer) CdTimer->gameObject().SetActive(false);
  if (auto skill = Skill()) {
    // The record is shared, so other holders of it see the new state and index too.
    skill->触发状态string = Jnmgr玩家技能管理器::触发状态名(E_技能触发状态);
    skill->int触发位置编码 = int触发位置编码;
    if (registry) registry->Add技能触发管理(int触发位置编码, skill->name_str, E_技能触发状态);
    // A book without its own picture shows the rune of its slot.
    SkillCellView技能格子显示::Set图标(*this, "ItemIcon", skill->sprite_str,
                                   ResourcePaths::TriggerRune(skill->触发状态string));
    if (ItemIcon) ItemIcon->gameObject().SetActive(true);
    return;
  }
  // Content without a skill record is discarded as well, so GetInfo reports the slot empty and no
  // drag can start from it.
  Addinfo.reset();
  if (registry) registry->Add技能触发管理(int触发位置编码, "NULL", E_技能触发状态);
  if (ItemIcon) ItemIcon->gameObject().SetActive(false);
}

// Depends on the slot's trigger state alone, so the rune can be shown on an empty slot.
void CellDrag拖动格子::Show显示符文() {
  if (!FwIcon) return;
  FwIcon->gameObject().SetActive(true);
  FwIcon->SetSprite(ResourcePaths::TriggerRune(Jnmgr玩家技能管理器::触发状态名(E_技能触发状态)));
}
