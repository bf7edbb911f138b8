/*
 * Tests opening a window, running the engine loop in it and clicking in it with a real pointer.
 * The fixture clears the display variables, so each test chooses its own setting: none, SDL's
 * offscreen driver, or an Xvfb server started as a child process. The click tests need Xvfb and
 * xdotool installed.
 */
#include "engine/platform/Window.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/controls/Button.h"
#include "support/engine/EngineTest.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace Vantra
{
namespace
{

class Windows : public EngineTest
{
protected:
    Windows()
    {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
            unsetenv(name);
    }

    // An X server of that size, which ends with this process. A window of the same size covers it exactly.
    static void StartDisplay(Window::Size size)
    {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const std::string screen = fmt::format("{}x{}x24", size.width, size.height);
        const std::string descriptor = std::to_string(channel[1]);
        // The child becomes the server, which writes its display number and a newline to the
        // inherited end of the pipe.
        if (fork() == 0)
        {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-noreset", "-screen", "0", screen.c_str(),
                   nullptr);
            _exit(EXIT_FAILURE);
        }
        // The parent must give up its own write end, or the read below would wait forever, instead
        // of meeting the end of the pipe, when the server fails to start.
        close(channel[1]);

        std::string display = ":";
        for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';)
            display += digit;
        ASSERT_NE(display, ":") << "Xvfb did not start";
        setenv("DISPLAY", display.c_str(), true);
    }
};

TEST_F(Windows, WithoutADisplayOpeningFails)
{
    EXPECT_THROW(Window::Open({"Test"}), std::runtime_error);
}

TEST_F(Windows, ATerminationSignalEndsTheLoopAfterItsFrame)
{
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    Window::Open({"Test", Window::Size{90, 160}});
    // The signal arrives inside the first frame; the count of 1 shows that no second one starts.
    Engine::onUpdate().Add([] { std::raise(SIGTERM); });
    Window::Run();
    EXPECT_EQ(Time::frameCount(), 1u);
}

struct ClickCase
{
    Window::Size window;
    // From the window's top left corner.
    int x = 0;
    int y = 0;
};

void PrintTo(const ClickCase& click, std::ostream* stream)
{
    *stream << click.window.width << 'x' << click.window.height;
}

class RealClicks : public Windows, public testing::WithParamInterface<ClickCase>
{
};

TEST_P(RealClicks, PressTheButtonUnderThePointer)
{
    const auto [size, x, y] = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartDisplay(size));
    Window::Open({"Test", size});
    const auto canvas = LoadScene(R"(
- name: Canvas
  rect: {}
  components: {Canvas: {}}
  children: [{name: Small, rect: {anchor: top-left, pivot: 0.5, position: [100, -200], size: 8}, components: {Button: {}}}]
)");

    bool clicked = false;
    canvas->GetInChildren<Button>()->onClick.Add([&] { clicked = true; });
    Engine::onUpdate().Add([&] {
        if (Time::frameCount() == 2)
        {
            EXPECT_EQ(std::system(fmt::format("xdotool mousemove {} {} click 1", x, y).c_str()), 0);
        }
        // The time limit makes a lost click fail the test instead of hanging it.
        if (clicked || Time::unscaledTime() > 10)
            Application::Quit();
    });
    Window::Run();
    EXPECT_TRUE(clicked);
}

// The button sits 100 right and 200 down in canvas units. At 1080 x 1920 both double; at 1280 x
// 720 the scale is 0.75 and the picture starts at x = 370, so the click goes to 370 + 75 = 445 and
// 150.
INSTANTIATE_TEST_SUITE_P(, RealClicks,
                         testing::Values(ClickCase{{540, 960}, 100, 200}, ClickCase{{1080, 1920}, 200, 400},
                                         ClickCase{{1280, 720}, 445, 150}));

}
}
