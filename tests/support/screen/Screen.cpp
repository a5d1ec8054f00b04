/*
 * Runs a virtual X server with a window manager, sends keys to the programs on it and reads back
 * their windows and pixels. The constructor starts the server, maps its picture, sets the
 * environment that later programs inherit, and then starts the window manager. Keys and searches
 * for windows go through xdotool, while maximising and measuring use a short-lived xcb connection.
 * Since programs answer in their own time, the waiting methods poll through comesTrue(); the pixel
 * methods read the picture as it is at that moment.
 */
#include "support/screen/Screen.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <thread>

#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"

namespace morvalen::test {
namespace {

using namespace std::chrono_literals;

constexpr int screenWidth = 1400;
constexpr int screenHeight = 800;

void require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

// The variables of a living Screen are taken away only while the program runs, and return with the
// end of this function. The call waits for the program, and an exit code other than 0 throws.
void runWithoutDisplay(const std::string& program, std::vector<std::string> arguments = {}) {
    const ScopedVariable unset[] = {{"DISPLAY", nullptr}, {"QT_QPA_PLATFORM", nullptr}};
    require(runProgram({programFolder() + program, std::move(arguments)}) == 0, program + " failed");
}

/// A reply of the X server, which is freed as C frees.
template <typename Reply>
std::unique_ptr<Reply, void (*)(void*)> owned(Reply* reply) {
    // A null reply may be wrapped too: it is never freed, and callers test for it.
    return {reply, std::free};
}

}  // namespace

// Gives up only after a question that was asked past the deadline, so the condition gets one last
// chance and a slow one can outlast the patience.
bool comesTrue(const std::function<bool()>& condition, std::chrono::seconds patience) {
    using std::chrono::steady_clock;
    for (const auto deadline = steady_clock::now() + patience;;) {
        // The pause follows from the time the answer took: after 20 ms it is 1 + 40 = 41 ms, after
        // 800 ms it is capped at 1001 ms.
        const auto asked = steady_clock::now();
        if (condition())
            return true;
        if (asked > deadline)
            return false;
        // A costly question is asked seldom, or it would starve the program that it waits for.
        std::this_thread::sleep_for(1ms +
                                    std::min<steady_clock::duration>(2 * (steady_clock::now() - asked), 1s));
    }
}

void importSampleMarket() {
    runWithoutDisplay("winztcnv", {programFolder() + "sample/market.txt"});
}

void addDemoWorkspace() {
    runWithoutDisplay("makedemo");
}

/// The server's own picture, which it keeps at the end of a file.
class Screen::Pixels {
public:
    // The mapping is shared, so what the server draws later shows up without reading the file
    // again. It also outlasts the descriptor, which can be closed at once.
    Pixels(const char* file, std::size_t count) : size_(std::filesystem::file_size(file)), count_(count) {
        const int descriptor = open(file, O_RDONLY);
        start_ = mmap(nullptr, size_, PROT_READ, MAP_SHARED, descriptor, 0);
        close(descriptor);
        require(start_ != MAP_FAILED, "the screen cannot be read");
    }
    // A copy would unmap the same memory a second time.
    Pixels(const Pixels&) = delete;
    ~Pixels() { munmap(start_, size_); }

    // Whatever precedes the picture in the file is skipped by counting from the end: at 1400 by
    // 800 these are the last 1120000 words of 32 bits.
    [[nodiscard]] std::span<const std::uint32_t> all() const {
        return std::span(static_cast<const std::uint32_t*>(start_), size_ / sizeof(std::uint32_t))
            .last(count_);
    }

private:
    void* start_ = nullptr;
    std::size_t size_ = 0;
    std::size_t count_ = 0;
};

Screen::Screen(const World& world, int scale, int width, int height) {
    // Scale 2 gives 2800 by 1600. A width that is given is used as it stands, together with its
    // height, without scaling.
    if (width == 0) {
        width = scale * screenWidth;
        height = scale * screenHeight;
    }
    // The server picks a free display and writes its number when it is ready. It listens only on an abstract
    // socket, so that killing it leaves nothing behind. It ends with a test that is killed, and its clients
    // with it.
    server_ =
        Process::start({"sh",
                        {"-c", formatText("exec setpriv --pdeathsig KILL Xvfb -displayfd 3 -nolisten unix "
                                          "-noreset -nocursor -fbdir . -screen 0 %dx%dx24 3>display",
                                          width, height)}});
    // The number is complete only with its line end; without that check, the 1 of 12 could be
    // taken for the display.
    require(server_ && comesTrue([&] { return world.read("display").ends_with('\n'); }),
            "Xvfb did not start");
    pixels_ = std::make_unique<Pixels>("Xvfb_screen0", width * height);
    // pixelsOf() needs the height to work out the width of a row.
    height_ = height;

    // Set before the window manager starts, which must find this display. A deque never moves its
    // elements as it grows at the end, so each variable stays in place until the Screen goes.
    variables_.emplace_back("DISPLAY", formatText(":%d", std::stoi(world.read("display"))).c_str());
    variables_.emplace_back("QT_QPA_PLATFORM", "xcb");
    variables_.emplace_back("QT_SCALE_FACTOR", std::to_string(scale).c_str());
    variables_.emplace_back("XDG_CACHE_HOME", world.path("home/cache").c_str());

    // It runs that command in the home folder.
    windowManager_ = Process::start({"openbox", {"--sm-disable", "--startup", "touch managed"}});
    // The file appears once openbox runs its startup command, which shows that it is at work.
    require(windowManager_ && comesTrue([&] { return files::exists(world.path("home/managed")); }),
            "openbox did not start");
}

// Defined here, where Pixels is complete, as its unique_ptr requires. Members go in reverse order:
// the mapping, the window manager, the variables and at last the server.
Screen::~Screen() = default;

// Errors are dropped and the exit code is not looked at, so a failed search reads as an empty
// answer. The words pass through a shell, and one line end is removed from the output.
std::string Screen::xdotool(const std::string& words) const {
    FILE* const pipe = popen(("xdotool " + words + " 2>/dev/null").c_str(), "r");
    require(pipe != nullptr, "xdotool did not start");
    std::string printed;
    // Kept as an int, so that the end of the output differs from a byte of 0xFF.
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;)
        printed += static_cast<char>(character);
    pclose(pipe);
    if (printed.ends_with('\n'))
        printed.pop_back();
    return printed;
}

void Screen::keys(const std::string& words) const {
    xdotool("key --delay 60 " + words);
}

void Screen::type(const std::string& text) const {
    xdotool("type --delay 60 '" + text + "'");
}

// A window that is already active is left alone. Otherwise each round looks for it anew, since it
// may not have come up yet.
bool Screen::isActive(const std::string& title) const {
    const std::string shown = path::nativeSpelling(title);
    return comesTrue([&] {
        if (activeTitle() == shown)
            return true;
        if (const std::string window = windowOf(shown); !window.empty())
            xdotool("windowactivate " + window);
        return false;
    });
}

// Asks in each round, because the window manager acts on the request in its own time. The title is
// compared as given, without the native spelling that isActive() applies.
bool Screen::activate(const std::string& title) const {
    return comesTrue([&] {
        xdotool("windowactivate " + windowOf(title));
        return activeTitle() == title;
    });
}

// Asks the window manager by a message to the root window, as the desktop conventions for X
// prescribe, and returns without waiting for the window to change size.
void Screen::maximise(const std::string& title, bool maximised) const {
    const std::string word = windowOf(title);
    require(!word.empty(), "no window " + title);
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> server(xcb_connect(nullptr, nullptr),
                                                                                xcb_disconnect);
    // The 0 lets the server create a name that it does not know yet.
    const auto atom = [&](std::string_view name) {
        const auto reply = owned(xcb_intern_atom_reply(
            server.get(), xcb_intern_atom(server.get(), 0, name.size(), name.data()), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    };
    constexpr std::uint32_t add = 1;
    constexpr std::uint32_t remove = 0;
    constexpr std::uint32_t fromAUser = 2;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(std::stoul(word));
    message.type = atom("_NET_WM_STATE");
    message.data.data32[0] = maximised ? add : remove;
    // Both directions travel in one message, so the window changes height and width together.
    message.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
    message.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    message.data.data32[3] = fromAUser;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server.get())).data->root;
    // Sent without a reply to wait for, the message is lost with the connection.
    const auto refused = owned(xcb_request_check(
        server.get(),
        xcb_send_event_checked(server.get(), 0, root,
                               XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                               reinterpret_cast<const char*>(&message))));
    // The check answers null when the server accepted the message; that does not tell whether the
    // window manager has acted on it.
    require(!refused, "the window manager was not asked");
}

// Only shown windows are searched, so a hidden one counts as gone.
bool Screen::isGone(const std::string& title) const {
    return comesTrue([&] { return windowOf(path::nativeSpelling(title)).empty(); });
}

bool Screen::opens(const std::string& words, const std::string& title) const {
    keys(words);
    return isActive(title);
}

std::vector<std::string> Screen::titles() const {
    // The pattern "." asks for at least one character, which leaves out windows without a title.
    const std::string printed = xdotool("search --onlyvisible --name . getwindowname %@");
    std::vector<std::string> found;
    for (const std::string_view title : splitLines(printed))
        found.emplace_back(title);
    std::ranges::sort(found);
    return found;
}

std::string Screen::activeTitle() const {
    return xdotool("getactivewindow getwindowname");
}

std::string Screen::windowOf(const std::string& title) const {
    // xdotool takes a pattern: a title such as "Editor [Hjälpfil]" is matched as it reads.
    std::string pattern;
    for (const char c : title) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
            pattern += '\\';
        pattern += c;
    }
    // The anchors demand the whole title, so "Editor" does not find "Editor [Hjälpfil]". The
    // single quotes keep the backslashes from the shell.
    return xdotool("search --onlyvisible --limit 1 --name '^" + pattern + "$'");
}

ScreenArea Screen::areaOf(const std::string& title) const {
    // Asked of the server itself: xdotool counts the offset of a managed window within its frame twice, and
    // so gives a place one caption too low.
    const std::string word = windowOf(title);
    if (word.empty())
        return {};
    const auto window = static_cast<xcb_window_t>(std::stoul(word));
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> server(xcb_connect(nullptr, nullptr),
                                                                                xcb_disconnect);
    const auto geometry =
        owned(xcb_get_geometry_reply(server.get(), xcb_get_geometry(server.get(), window), nullptr));
    // The window can close between the search and this question, and then the answer is an empty
    // area, as for a window that was not found.
    if (!geometry)
        return {};
    // The window's own corner 0, 0 is translated to the root window, which gives its place on the
    // screen whatever frame surrounds it.
    const auto place = owned(xcb_translate_coordinates_reply(
        server.get(), xcb_translate_coordinates(server.get(), window, geometry->root, 0, 0), nullptr));
    if (!place)
        return {};
    return {place->dst_x, place->dst_y, geometry->width, geometry->height};
}

int Screen::count(std::uint32_t colour) const {
    // The picture has 24 bits of colour in words of 32, so the top byte is left out of the
    // comparison.
    constexpr std::uint32_t colourBits = 0xFFFFFF;
    return static_cast<int>(std::ranges::count_if(
        pixels_->all(), [colour](std::uint32_t pixel) { return (pixel & colourBits) == colour; }));
}

// The right and bottom edges lie outside: x = 10 with width 5 covers 10 to 14.
bool ScreenPixels::contains(int x, int y) const {
    return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

std::uint32_t ScreenPixels::at(int x, int y) const {
    if (!contains(x, y))
        throw std::out_of_range(formatText("the point %d, %d lies outside the pixels taken", x, y));
    // In an area at 10, 20 that is 5 wide, the point 12, 21 has index 1 * 5 + 2 = 7.
    return colours[static_cast<std::size_t>(y - area.y) * static_cast<std::size_t>(area.width) +
                   static_cast<std::size_t>(x - area.x)];
}

ScreenPixels Screen::pixelsOf(const ScreenArea& area) const {
    const std::span<const std::uint32_t> all = pixels_->all();
    // 1120000 pixels over a height of 800 give rows of 1400.
    const auto width = static_cast<int>(all.size()) / height_;
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    // An area at -10, 0 of 30 by 20 is cut to 0, 0 and 20 by 20.
    const int right = std::min(area.x + area.width, width);
    const int bottom = std::min(area.y + area.height, height_);
    ScreenPixels pixels;
    if (right <= left || bottom <= top)
        return pixels;
    pixels.area = {left, top, right - left, bottom - top};
    pixels.colours.reserve(static_cast<std::size_t>(pixels.area.width) *
                           static_cast<std::size_t>(pixels.area.height));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            pixels.colours.push_back(all[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                         static_cast<std::size_t>(x)] &
                                     0xFFFFFF);
    }
    return pixels;
}

}  // namespace morvalen::test
