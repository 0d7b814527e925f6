#include "platform/sdl_host.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/surface.h"

namespace rivo {

namespace {

// How long NextEvent sleeps at most before pumping SDL again. SDL's SIGTERM
// and SIGINT handlers only raise a flag that the next pump turns into
// SDL_QUIT, and the signal may land on a thread that does not wake the
// waiting one; without a bound a signal could sit unnoticed until the next
// mouse move.
constexpr int kPumpIntervalMs = 200;

// The window counts as settled once its size has not changed for this long
// after it was shown: a window manager maximises it a little after mapping.
constexpr Uint64 kSettleQuietMs = 200;
constexpr Uint64 kSettleLimitMs = 2000;

// Keeps standard error off the terminal for its life. The libraries SDL
// tries while it starts speak there in their own words ("XDG_RUNTIME_DIR is
// invalid or not set" from the Wayland client on a machine without a
// display); the program says what went wrong in its own.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

static_assert(sizeof(uintptr_t) >= 8, "timer ticks pack the id and generation into a pointer");

// The two user event numbers (timer tick, posted message). SDL hands them out
// for the life of the process, and the timer callback runs on SDL's timer
// thread with nothing but its parameter, so they are registered once here.
Uint32 UserEventBase() {
  static const Uint32 base = SDL_RegisterEvents(2);
  return base;
}
Uint32 TickEventType() {
  return UserEventBase();
}
Uint32 PostEventType() {
  return UserEventBase() + 1;
}

// A tick carries the timer id and the generation of the StartTimer call that
// made it, so ticks left in the queue by a stopped or restarted timer can be
// told apart and dropped.
void* PackTick(int id, uint32_t generation) {
  return reinterpret_cast<void*>(uintptr_t{generation} << 32 | static_cast<uint32_t>(id));
}
uint32_t GenerationOf(const void* packed) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(packed) >> 32);
}

Uint32 SDLCALL OnTimer(Uint32 interval, void* param) {
  SDL_Event event;
  SDL_zero(event);
  event.type = TickEventType();
  event.user.code = static_cast<Sint32>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(param)));
  event.user.data1 = param;
  SDL_PushEvent(&event);
  return interval;
}

struct TickOf {
  Uint32 type;
  int id;
};

// SDL_FilterEvents callback: keeps every event except ticks of one timer.
int SDLCALL KeepUnlessTickOf(void* userdata, SDL_Event* event) {
  const auto* tick = static_cast<const TickOf*>(userdata);
  return !(event->type == tick->type && event->user.code == tick->id);
}

Key KeyOf(SDL_Keycode sym, char* character) {
  if (sym >= SDLK_a && sym <= SDLK_z) {
    *character = static_cast<char>('A' + (sym - SDLK_a));
    return Key::kCharacter;
  }
  if (sym >= SDLK_0 && sym <= SDLK_9) {
    *character = static_cast<char>('0' + (sym - SDLK_0));
    return Key::kCharacter;
  }
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::kEnter;
    case SDLK_ESCAPE:
      return Key::kEscape;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return Key::kShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return Key::kControl;
    case SDLK_DELETE:
      return Key::kDelete;
    case SDLK_BACKSPACE:
      return Key::kBackspace;
    case SDLK_LEFT:
      return Key::kLeft;
    case SDLK_RIGHT:
      return Key::kRight;
    case SDLK_UP:
      return Key::kUp;
    case SDLK_DOWN:
      return Key::kDown;
    case SDLK_TAB:
      return Key::kTab;
    case SDLK_HOME:
      return Key::kHome;
    case SDLK_END:
      return Key::kEnd;
    case SDLK_PAGEUP:
      return Key::kPageUp;
    case SDLK_PAGEDOWN:
      return Key::kPageDown;
    default:
      break;
  }
  // SDL numbers F1 to F12 in a row, as Key does.
  if (sym >= SDLK_F1 && sym <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::kF1) + (sym - SDLK_F1));
  return Key::kNone;
}

void SetModifiers(Uint16 mod, InputEvent& event) {
  event.shift = (mod & KMOD_SHIFT) != 0;
  event.ctrl = (mod & KMOD_CTRL) != 0;
}

void SetMouse(EventType type, Sint32 x, Sint32 y, InputEvent& event) {
  event.type = type;
  event.position = Point{x, y};
  SetModifiers(static_cast<Uint16>(SDL_GetModState()), event);
}

}  // namespace

struct SdlHost::State {
  struct Timer {
    SDL_TimerID sdl_id = 0;
    uint32_t generation = 0;
  };

  SDL_Window* window = nullptr;
  Size size;
  std::map<int, Timer> timers;
  uint32_t last_generation = 0;
  bool presented = false;
  bool text_input = false;
  // A close or terminate request seen while the window was settling;
  // NextEvent reports it first.
  std::optional<EventType> end_pending;
  // Events a dialog handed back; they come before SDL's.
  std::deque<InputEvent> put_back;

  // Turns one SDL event into an InputEvent; false for events the program
  // does not see.
  bool Translate(const SDL_Event& sdl, InputEvent& event);
};

SdlHost::SdlHost() : state_(std::make_unique<State>()) {}

SdlHost::~SdlHost() {
  for (const auto& [id, timer] : state_->timers)
    SDL_RemoveTimer(timer.sdl_id);
  if (state_->window) SDL_DestroyWindow(state_->window);
  // SDL_Quit also joins the timer thread, so no callback outlives the host.
  SDL_Quit();
}

std::unique_ptr<SdlHost> SdlHost::Open(const std::string& title, std::string* error) {
  auto fail = [error](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  // The destructor undoes whatever part of the start-up succeeded.
  std::unique_ptr<SdlHost> host(new SdlHost());
  // SDL asks compositors to stand aside for its windows, which suits games
  // but makes a desktop flicker when the designer gains focus.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Frames are composed in memory and shown whole; the window system's own
  // shared-memory image does that without starting OpenGL, which on machines
  // without a GPU (Xvfb, remote desktops) means loading a software JIT.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The window manager's close is the user's, who can be asked about it;
  // SDL_QUIT is then left to the signals, where nobody can.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  bool started = false;
  {
    const QuietStandardError quiet;
    started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) == 0;
  }
  if (!started) return fail("no display to open the window on");
  // Without X11 or Wayland this SDL falls back to its invisible offscreen
  // driver, and the program would run with nobody able to see or close it.
  // That driver only counts when asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (wanted == nullptr || *wanted == '\0') &&
      (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
    SDL_SetError("neither X11 nor Wayland answered (is DISPLAY set?)");
    return fail("no display to open the window on");
  }
  if (UserEventBase() == static_cast<Uint32>(-1)) return fail("cannot register window events");

  // Start at the usable part of the desktop: a bare X server has no window
  // manager to honour the maximised flag, and there the window must still
  // cover the screen.
  SDL_Rect bounds{0, 0, 1280, 800};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) SDL_GetDisplayBounds(0, &bounds);
  State& state = *host->state_;
  state.window = SDL_CreateWindow(title.c_str(), bounds.x, bounds.y, bounds.w, bounds.h,
                                  SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED);
  if (!state.window) return fail("cannot open the window");
  // SDL switches text input on at start; edit fields ask for it.
  SDL_StopTextInput();

  // The program lays itself out once, so wait until the window manager has
  // had its say about the size.
  const Uint64 start = SDL_GetTicks64();
  Uint64 changed_at = start;
  bool shown = false;
  SDL_GetWindowSize(state.window, &state.size.width, &state.size.height);
  while (SDL_GetTicks64() - start < kSettleLimitMs) {
    SDL_Event sdl;
    if (SDL_WaitEventTimeout(&sdl, 20)) {
      // A terminate request outweighs a close.
      InputEvent end;
      const bool ends = state.Translate(sdl, end) &&
                        (end.type == EventType::kClose || end.type == EventType::kTerminate);
      if (ends && state.end_pending != EventType::kTerminate) state.end_pending = end.type;
      if (sdl.type == SDL_WINDOWEVENT && (sdl.window.event == SDL_WINDOWEVENT_SHOWN ||
                                          sdl.window.event == SDL_WINDOWEVENT_EXPOSED))
        shown = true;
    }
    Size now;
    SDL_GetWindowSize(state.window, &now.width, &now.height);
    if (now != state.size) {
      state.size = now;
      changed_at = SDL_GetTicks64();
    }
    if (shown && SDL_GetTicks64() - changed_at >= kSettleQuietMs) break;
  }
  return host;
}

Size SdlHost::ClientSize() const {
  return state_->size;
}

void SdlHost::Present(const Surface& frame) {
  // Device pixels, as many logical ones or more.
  const Rect whole{0, 0, frame.width(), frame.height()};
  PresentRects(frame, std::span<const Rect>(&whole, 1));
}

void SdlHost::PresentRects(const Surface& frame, std::span<const Rect> rects) {
  // The window surface is recreated by SDL after a resize; asking every time
  // is cheap and always gives the current one.
  SDL_Surface* target = SDL_GetWindowSurface(state_->window);
  if (!target) return;
  const Rect window{0, 0, std::min(frame.width(), target->w), std::min(frame.height(), target->h)};
  std::vector<SDL_Rect> shown;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  const int bytes = target->format->BytesPerPixel;
  for (const Rect& rect : rects) {
    const Rect r = Intersection(frame.DeviceRect(rect), window);
    if (r.Empty()) continue;
    const auto* from = reinterpret_cast<const unsigned char*>(frame.pixels()) +
                       static_cast<ptrdiff_t>(r.top) * frame.stride() + r.left * 4;
    auto* to = static_cast<unsigned char*>(target->pixels) +
               static_cast<ptrdiff_t>(r.top) * target->pitch + r.left * bytes;
    SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_ARGB8888, from, frame.stride(),
                      target->format->format, to, target->pitch);
    shown.push_back(SDL_Rect{r.left, r.top, r.Width(), r.Height()});
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (shown.empty()) return;
  // Before the first whole frame the window shows nothing of ours yet.
  if (state_->presented) {
    SDL_UpdateWindowSurfaceRects(state_->window, shown.data(), static_cast<int>(shown.size()));
  } else {
    SDL_UpdateWindowSurface(state_->window);
  }
  state_->presented = true;
}

bool SdlHost::State::Translate(const SDL_Event& sdl, InputEvent& event) {
  event = InputEvent{};
  switch (sdl.type) {
    case SDL_QUIT:
      // With the window's close reported on its own, only SDL's handlers of
      // SIGTERM and SIGINT send this.
      event.type = EventType::kTerminate;
      return true;
    case SDL_MOUSEMOTION:
      SetMouse(EventType::kMouseMove, sdl.motion.x, sdl.motion.y, event);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      if (sdl.button.button == SDL_BUTTON_RIGHT) {
        SetMouse(EventType::kRightDown, sdl.button.x, sdl.button.y, event);
        return true;
      }
      if (sdl.button.button != SDL_BUTTON_LEFT) return false;
      // As on the system the program comes from, the second press of a
      // double-click arrives as the double-click instead of a left down; a
      // third press starts over with a plain left down.
      SetMouse(sdl.button.clicks % 2 == 0 ? EventType::kLeftDoubleClick : EventType::kLeftDown,
               sdl.button.x, sdl.button.y, event);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (sdl.button.button == SDL_BUTTON_LEFT) {
        SetMouse(EventType::kLeftUp, sdl.button.x, sdl.button.y, event);
        return true;
      }
      if (sdl.button.button == SDL_BUTTON_RIGHT) {
        SetMouse(EventType::kRightUp, sdl.button.x, sdl.button.y, event);
        return true;
      }
      return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      event.type = sdl.type == SDL_KEYDOWN ? EventType::kKeyDown : EventType::kKeyUp;
      event.key = KeyOf(sdl.key.keysym.sym, &event.character);
      SetModifiers(sdl.key.keysym.mod, event);
      return event.key != Key::kNone;
    case SDL_TEXTINPUT:
      event.type = EventType::kText;
      event.text = sdl.text.text;
      return !event.text.empty();
    case SDL_WINDOWEVENT:
      if (sdl.window.event == SDL_WINDOWEVENT_CLOSE) {
        event.type = EventType::kClose;
        return true;
      }
      // The program repaints on its own timer; an uncovered window only
      // needs the last frame shown again.
      if (sdl.window.event == SDL_WINDOWEVENT_EXPOSED && presented) SDL_UpdateWindowSurface(window);
      return false;
    default:
      break;
  }
  if (sdl.type == TickEventType()) {
    const int id = sdl.user.code;
    auto it = timers.find(id);
    if (it == timers.end() || it->second.generation != GenerationOf(sdl.user.data1)) return false;
    // A program busy for longer than a period would otherwise face a pile
    // of ticks; like the system timers it was written for, one tick stands
    // for all that fell due meanwhile.
    TickOf tick{TickEventType(), id};
    SDL_FilterEvents(KeepUnlessTickOf, &tick);
    event.type = EventType::kTimer;
    event.id = id;
    return true;
  }
  if (sdl.type == PostEventType()) {
    event.type = EventType::kPosted;
    event.id = sdl.user.code;
    return true;
  }
  return false;
}

bool SdlHost::NextEvent(InputEvent& event) {
  if (state_->end_pending) {
    event = InputEvent{};
    event.type = *std::exchange(state_->end_pending, std::nullopt);
    return true;
  }
  if (TakePutBack(event)) return true;
  for (;;) {
    SDL_Event sdl;
    if (!SDL_WaitEventTimeout(&sdl, kPumpIntervalMs)) continue;
    if (state_->Translate(sdl, event)) return true;
  }
}

void SdlHost::PutBack(const InputEvent& event) {
  state_->put_back.push_front(event);
}

bool SdlHost::TakePutBack(InputEvent& event) {
  if (state_->put_back.empty()) return false;
  event = std::move(state_->put_back.front());
  state_->put_back.pop_front();
  return true;
}

bool SdlHost::PollEvent(InputEvent& event) {
  if (state_->end_pending) return NextEvent(event);
  if (TakePutBack(event)) return true;
  SDL_Event sdl;
  while (SDL_PollEvent(&sdl)) {
    if (state_->Translate(sdl, event)) return true;
  }
  return false;
}

void SdlHost::StartTimer(int id, int period_ms) {
  StopTimer(id);
  State::Timer timer;
  timer.generation = ++state_->last_generation;
  timer.sdl_id = SDL_AddTimer(static_cast<Uint32>(std::max(period_ms, 1)), OnTimer,
                              PackTick(id, timer.generation));
  if (timer.sdl_id != 0) state_->timers[id] = timer;
}

void SdlHost::StopTimer(int id) {
  auto it = state_->timers.find(id);
  if (it == state_->timers.end()) return;
  SDL_RemoveTimer(it->second.sdl_id);
  state_->timers.erase(it);
}

void SdlHost::Post(int id) {
  SDL_Event event;
  SDL_zero(event);
  event.type = PostEventType();
  event.user.code = id;
  SDL_PushEvent(&event);
}

void SdlHost::Minimise() {
  SDL_MinimizeWindow(state_->window);
}

void SdlHost::SetTextInput(bool enabled) {
  if (enabled == state_->text_input) return;
  state_->text_input = enabled;
  if (enabled)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

std::optional<Point> SdlHost::PointerPosition() const {
  // SDL keeps the pointer as of the last events it pumped, relative to the
  // window that has the mouse focus.
  if (SDL_GetMouseFocus() != state_->window) return std::nullopt;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  return Point{x, y};
}

}  // namespace rivo
