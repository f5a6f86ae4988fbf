/*
 * Appends a running session to a file as it happens. After Open, inputs arrive by themselves
 * through the feed observer, while the owner calls BeginFrame before a frame's input and EndFrame
 * after it. All lines of one frame share the counter frame_, which EndFrame advances.
 */
#include "app/SessionRecorder.h"

#include "core/TypeName.h"
#include "data/Dateinfo.h"
#include "data/JsonMgr.h"
#include "data/PlayerJninfo.h"
#include "data/Playerinfo.h"
#include "data/PlayerinfoItems.h"
#include "engine/Device.h"
#include "engine/Screen.h"
#include "engine/sdl/FocusHooks.h"

SessionRecorder::~SessionRecorder() {
  if (!file_) return;
  // Removed before the file is closed, since the observer holds this object and writes to file_.
  wl::Input::SetFeedObserver(nullptr);
  std::fclose(file_);
}

bool SessionRecorder::Open(const std::string& path, const SessionHeader& header, std::string& error) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    error = "cannot write " + path;
    return false;
  }
  Write(HeaderLine(header));
  // The observer captures this, so the recorder must stay at the same address until it is
  // destroyed.
  wl::Input::SetFeedObserver([this](const wl::InputEvent& input) {
    SessionEvent e;
    e.input = input;
    // Pixels become reference units: at 960 x 540 the scale is 0.5, so x = 150.25 is stored as
    // 300.5.
    const double scale = ReferenceScale(wl::Screen::width(), wl::Screen::height());
    e.input.position = {static_cast<float>(input.position.x / scale), static_cast<float>(input.position.y / scale)};
    Write(EventLine(frame_, e));
  });
  return true;
}

// Must come before the frame's inputs, because ReadSession refuses an event whose frame line has
// not been read.
void SessionRecorder::BeginFrame(float dt) { Write(FrameLine(frame_, dt)); }

void SessionRecorder::EndFrame() {
  const bool focused = !wl::FocusHooks::paused();
  // Written only on a change, starting from focused, and before the counter moves so that it
  // counts to the frame just played.
  if (focused != focused_) {
    SessionEvent e;
    e.isFocus = true;
    e.focused = focused;
    Write(EventLine(frame_, e));
    focused_ = focused;
  }
  ++frame_;
}

void SessionRecorder::Write(const std::string& line) {
  if (!file_) return;
  std::fputs(line.c_str(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

std::map<std::string, std::string> SessionRecorder::CurrentSaves() {
  std::map<std::string, std::string> saves;
  auto take = [&saves]<class T>() {
    const std::string path = JsonMgr::GetInstance().Get存档文件地址<T>(E_Path存档地址类型::persistentDataPath玩家数据存档地址);
    std::string text;
    // Keyed by file name without folder, as the replay writes it into a folder of its own; a save
    // that cannot be read is left out.
    if (wl::Device::ReadAllText(path, text)) saves[TypeName<T>() + JsonMgr::GetInstance().Lion数据后缀名] = text;
  };
  take.operator()<Playerinfo>();
  take.operator()<Playerinfo玩家拥有的物品信息>();
  take.operator()<PlayerJninfo玩家成长技能信息>();
  take.operator()<Dateinfo永久不删档信息>();
  return saves;
}
