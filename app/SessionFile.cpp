/*
 * Writes and reads the lines of a recorded session. HeaderLine, FrameLine and EventLine each build
 * one line without its line break, and ReadSession takes them back in the order header, frame,
 * that frame's events. The two name tables and the HasPosition and HasDown tests serve both
 * directions, which keeps writer and reader in step. Problems found while reading are thrown as
 * exceptions and turned into an error with the line number in one place.
 */
#include "app/SessionFile.h"

#include <algorithm>
#include <array>

#include "engine/Json.h"

namespace {
using Kind = wl::InputEvent::Kind;

// EventLine uses the found row without checking for the end of the table, so a new input kind
// needs a row here before it can be recorded. The names are part of the file format: renaming one
// makes existing recordings unreadable.
constexpr std::array<std::pair<Kind, const char*>, 7> kKinds = {{{Kind::Key, "key"},
                                                                 {Kind::MouseMove, "mouse_move"},
                                                                 {Kind::MouseButton, "mouse_button"},
                                                                 {Kind::Scroll, "scroll"},
                                                                 {Kind::Touch, "touch"},
                                                                 {Kind::PadAxis, "pad_axis"},
                                                                 {Kind::PadButton, "pad_button"}}};
// The same rule holds for touch phases: each one that can be recorded needs a row.
constexpr std::array<std::pair<wl::TouchPhase, const char*>, 5> kPhases = {{{wl::TouchPhase::Began, "began"},
                                                                            {wl::TouchPhase::Moved, "moved"},
                                                                            {wl::TouchPhase::Stationary, "stationary"},
                                                                            {wl::TouchPhase::Ended, "ended"},
                                                                            {wl::TouchPhase::Canceled, "canceled"}}};

// Decides whether x and y are written and, on reading, whether they are required.
bool HasPosition(Kind k) { return k == Kind::MouseMove || k == Kind::Touch; }
bool HasDown(Kind k) { return k == Kind::Key || k == Kind::MouseButton || k == Kind::PadButton; }

// Key codes, buttons and axes must name something the game has.
int CodeLimit(Kind k) {
  // The limits are exclusive: for mouse buttons 4 passes and 5 is refused. The default serves
  // mouse moves and scrolls, for which ParseEvent reads no code.
  switch (k) {
    case Kind::Key: return static_cast<int>(wl::Key::Count);
    case Kind::MouseButton: return 5;
    case Kind::PadAxis: return 4;
    case Kind::PadButton: return static_cast<int>(wl::PadButton::Count);
    case Kind::Touch: return 1 << 20;
    default: return 1;
  }
}

// Throws with a plain description of what is missing or wrong.
template <class T>
T Field(const wl::Json& j, const char* name) {
  // Checked first to name the missing field in plain words. A field of the wrong type makes get
  // throw instead, and ReadSession catches both.
  if (!j.contains(name)) throw std::runtime_error(std::string("missing \"") + name + "\"");
  return j.at(name).get<T>();
}

// Mirror of EventLine: which fields are required depends on the kind, and a change to one function
// needs the same change in the other. Fields that the kind does not use keep their defaults and
// are not reported if present.
SessionEvent ParseEvent(const wl::Json& j) {
  SessionEvent e;
  const auto name = Field<std::string>(j, "event");
  // Focus is no input kind and has no row in kKinds, so it is handled before the lookup.
  if (name == "focus") {
    e.isFocus = true;
    e.focused = Field<bool>(j, "focused");
    return e;
  }
  auto kind = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& k) { return name == k.second; });
  if (kind == kKinds.end()) throw std::runtime_error("unknown event \"" + name + "\"");
  e.input.kind = kind->first;
  if (e.input.kind != Kind::MouseMove && e.input.kind != Kind::Scroll) {
    e.input.code = Field<int>(j, e.input.kind == Kind::Touch ? "id" : "code");
    if (e.input.code < 0 || e.input.code >= CodeLimit(e.input.kind))
      throw std::runtime_error("code out of range: " + std::to_string(e.input.code));
  }
  if (HasDown(e.input.kind)) e.input.down = Field<bool>(j, "down");
  if (e.input.kind == Kind::Scroll || e.input.kind == Kind::PadAxis) e.input.value = Field<float>(j, "value");
  if (HasPosition(e.input.kind)) e.input.position = {Field<float>(j, "x"), Field<float>(j, "y")};
  if (e.input.kind == Kind::Touch) {
    const auto phase = Field<std::string>(j, "phase");
    auto p = std::find_if(kPhases.begin(), kPhases.end(), [&](const auto& k) { return phase == k.second; });
    if (p == kPhases.end()) throw std::runtime_error("unknown touch phase \"" + phase + "\"");
    e.input.phase = p->first;
  }
  return e;
}
}  // namespace

// The smaller ratio wins, so the whole reference canvas fits: 2560 x 1080 gives min(1.333, 1) = 1,
// and 960 x 540 gives 0.5. The recorder divides by this and the replay multiplies.
double ReferenceScale(int width, int height) { return std::min(width / 1920.0, height / 1080.0); }

std::string HeaderLine(const SessionHeader& h) {
  // Created as an object so that a run without saves writes {} and not null, which ReadSession
  // could not convert to a map.
  wl::Json saves = wl::Json::object();
  for (const auto& [file, text] : h.saves) saves[file] = text;
  // Indent -1 keeps the header on one line, with line breaks inside save texts escaped. The
  // replace handler puts a substitute character for invalid UTF-8 in a save, where the default
  // handler would throw.
  return wl::Json{{"wulin_record", 1}, {"version", h.version},      {"seed", h.seed},
                  {"screen", {h.width, h.height}}, {"scene", h.scene}, {"saves", saves}}
      .dump(-1, ' ', false, wl::Json::error_handler_t::replace);
}

// The float is widened to double and written with enough digits to read back as the same float, so
// a replay steps by exactly the recorded time.
std::string FrameLine(uint64_t frame, float dt) { return wl::Json{{"frame", frame}, {"dt", dt}}.dump(); }

std::string EventLine(uint64_t frame, const SessionEvent& e) {
  wl::Json j{{"frame", frame}};
  if (e.isFocus) {
    j["event"] = "focus";
    j["focused"] = e.focused;
    return j.dump();
  }
  const Kind k = e.input.kind;
  j["event"] = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& p) { return p.first == k; })->second;
  // A touch has its finger number under "id"; the other kinds with a number use "code".
  if (k != Kind::MouseMove && k != Kind::Scroll) j[k == Kind::Touch ? "id" : "code"] = e.input.code;
  if (HasDown(k)) j["down"] = e.input.down;
  if (k == Kind::Scroll || k == Kind::PadAxis) j["value"] = e.input.value;
  if (k == Kind::Touch)
    j["phase"] = std::find_if(kPhases.begin(), kPhases.end(), [&](const auto& p) { return p.first == e.input.phase; })->second;
  if (HasPosition(k)) {
    j["x"] = e.input.position.x;
    j["y"] = e.input.position.y;
  }
  return j.dump();
}

// Frames are cleared at the start, but after a false result both header and frames may be partly
// filled and should be dropped. A header with no frames after it is a valid session.
bool ReadSession(std::istream& in, SessionHeader& header, std::vector<SessionFrame>& frames, std::string& error) {
  std::string text;
  int line = 0;
  bool haveHeader = false;
  frames.clear();
  while (std::getline(in, text)) {
    ++line;
    // Blank lines are skipped yet still counted, so the number in an error matches a text
    // editor's.
    if (text.empty()) continue;
    try {
      const wl::Json j = wl::Json::parse(text);
      if (!j.is_object()) throw std::runtime_error("not a JSON object");
      if (!haveHeader) {
        // Only the presence of the key is tested, not its value.
        if (!j.contains("wulin_record")) throw std::runtime_error("the first line is not a session header");
        header.version = Field<std::string>(j, "version");
        header.seed = Field<uint64_t>(j, "seed");
        const auto screen = Field<std::vector<int>>(j, "screen");
        if (screen.size() != 2 || screen[0] <= 0 || screen[1] <= 0) throw std::runtime_error("bad \"screen\"");
        header.width = screen[0];
        header.height = screen[1];
        header.scene = Field<std::string>(j, "scene");
        // Saves may be absent; the empty map then also replaces whatever the caller's header held.
        header.saves = j.contains("saves") ? j.at("saves").get<std::map<std::string, std::string>>()
                                           : std::map<std::string, std::string>{};
        haveHeader = true;
        continue;
      }
      const auto frame = Field<uint64_t>(j, "frame");
      if (!j.contains("event")) {
        // Frames must count up from 0 without gaps: with two frames read, the next line has to say
        // 2.
        if (frame != frames.size()) throw std::runtime_error("frame " + std::to_string(frame) + " out of order");
        const float dt = Field<float>(j, "dt");
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
        if (!(dt >= 0 && dt <= 1)) throw std::runtime_error("bad \"dt\"");
        frames.push_back({dt, {}});
        continue;
      }
      // An event belongs to the latest frame: after frames 0 and 1 it must say 1. The empty test
      // comes first because size() - 1 would wrap around to a huge number.
      if (frames.empty() || frame != frames.size() - 1)
        throw std::runtime_error("event of frame " + std::to_string(frame) + " outside its frame");
      frames.back().events.push_back(ParseEvent(j));
    } catch (const std::exception& e) {
      error = "line " + std::to_string(line) + ": " + e.what();
      return false;
    }
  }
  // Reached when the file is empty or has nothing but empty lines; another first line has already
  // failed above.
  if (!haveHeader) {
    error = "line 1: no session header";
    return false;
  }
  return true;
}
