/*
 * Follows one drag at a time through the events the slots raise. A press records the source slot
 * and requests the icon, enter and leave events keep track of the slot under the pointer, and the
 * release swaps the contents and clears the state. The icon may arrive after the release, so
 * isDrag拖动中 and DragImage拖动图片 are checked separately.
 */
#include "skills/BagCellDragManger.h"

#include <string_view>
#include <utility>

#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "skills/CellDrag.h"
#include "ui/UIManager.h"

using Self = BagCellDragManger背包格子拖动管理器;

void Self::OnEnable() { 监听(true); }
void Self::OnDisable() { 监听(false); }

void Self::监听(bool on) {
  auto& events = EventCenter事件监听::GetInstance();
  // One table serves both adding and removing, so the two build the same pairs of object and
  // method and cannot drift apart.
  const std::pair<std::string_view, void (Self::*)(CellDrag拖动格子*)> cells[] = {
      {EventName::BeginDrag开始拖动, &Self::开始拖动},
      {EventName::EndDrag结束拖动, &Self::结束拖动},
      {EventName::Enter进入格子, &Self::进入格子},
      {EventName::Exite离开格子, &Self::离开格子}};
  for (const auto& [name, method] : cells) {
    const Action<CellDrag拖动格子*> action{this, method};
    if (on) events.AddEventListener<CellDrag拖动格子*>(name, action);
    else events.RemoveEventListener<CellDrag拖动格子*>(name, action);
  }
  const Action<wl::PointerEventData*> drag{this, &Self::拖动中};
  if (on) events.AddEventListener<wl::PointerEventData*>(EventName::Drag拖动中, drag);
  else events.RemoveEventListener<wl::PointerEventData*>(EventName::Drag拖动中, drag);
}

void Self::开始拖动(CellDrag拖动格子* cell) {
  // An empty slot starts no drag, and its release then ends in the branch without an image.
  if (!cell || !cell->GetInfo()) return;
  isDrag拖动中 = true;
  Addinfo拖动格子信息 = cell;
  Addinfo替换格子信息 = nullptr;
  PoolMgr::GetInstance().GetObj_Load委托异步加载(kPathDragImage, [this, cell](wl::GameObject* image) {
    if (!isDrag拖动中) {  // released before the image came
      PoolMgr::GetInstance().PushObject(image);
      return;
    }
    image->transform().SetParent(&UIManager::GetInstance().Get_UI_layerFather(E_UI显示层::Top高层)->transform(), false);
    image->transform().SetLocalScale({显示图片的大小, 显示图片的大小, 1});
    if (auto* picture = image->GetComponent<wl::Image>(); picture && cell->ItemIcon)
      picture->SetSprite(cell->ItemIcon->sprite, cell->ItemIcon->spriteRect);
    // Hidden until the first drag event gives it a position, so a plain tap shows no floating
    // icon.
    image->SetActive(false);
    DragImage拖动图片 = image;
  });
}

void Self::拖动中(wl::PointerEventData* data) {
  if (!DragImage拖动图片 || !data) return;
  DragImage拖动图片->SetActive(true);
  auto* rect = DragImage拖动图片->GetComponent<wl::UIRect>();
  auto* parent = rect ? rect->transform().parent() : nullptr;
  auto* parentRect = parent ? parent->gameObject().GetComponent<wl::UIRect>() : nullptr;
  wl::Vec2 local;
  // The pointer is in screen coordinates, so it is converted to the local space of the parent rect
  // before it is used as the anchored position.
  if (parentRect && parentRect->ScreenPointToLocalPoint(data->position, data->pressEventCamera, local))
    rect->SetAnchoredPosition(local);
}

void Self::进入格子(CellDrag拖动格子* cell) {
  if (isDrag拖动中) Addinfo替换格子信息 = cell;
}

void Self::离开格子(CellDrag拖动格子*) {
  if (isDrag拖动中) Addinfo替换格子信息 = nullptr;
}

void Self::结束拖动(CellDrag拖动格子*) {
  if (!DragImage拖动图片) {
    // Clearing the flag makes an icon that arrives later go straight back to the pool.
    isDrag拖动中 = false;
    return;
  }
  // Runs before the slot references are cleared, because it reads both.
  放下();
  isDrag拖动中 = false;
  PoolMgr::GetInstance().PushObject(DragImage拖动图片.get());
  DragImage拖动图片 = nullptr;
  Addinfo拖动格子信息 = nullptr;
  Addinfo替换格子信息 = nullptr;
}

void Self::放下() {
  CellDrag拖动格子* from = Addinfo拖动格子信息.get();
  CellDrag拖动格子* to = Addinfo替换格子信息.get();
  if (!to) {
    wl::Log::Info("未找到格子");
    return;
  }
  if (!from || from->E_BagCell类型 != E_BagCell类型::BagCell工具箱格子 || from == to) return;
  // Both contents are copied before either slot is written; otherwise filling the target would
  // lose what it held. With A dragged onto B, the target gets A and the source gets B; with an
  // empty target the source is left empty.
  auto moved = from->GetInfo();
  auto replaced = to->GetInfo();
  to->InitDate导入信息(moved);
  from->InitDate导入信息(replaced);
}
