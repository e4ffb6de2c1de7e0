// The page the browser build runs in: its address as the command line, its size, its touch
// screen, the pointer lock the browser takes back on Escape, the page shown after Quit, and the
// pace of scripted runs. Browser build only (platform/app/web).
#pragma once

#include <string>
#include <vector>

namespace diner {

class World;

// Stored settings, bindings and the night reached: a folder the page keeps in IndexedDB
// (web/pre.js mounts it and writes it through after every save).
inline constexpr const char* kBrowserDataDir = "/data";

// The address's query as command-line options: ?lang=en&ads=local gives --lang en --ads local,
// and a bare or "1" value (?touch=1) the switch alone.
std::vector<std::string> PageArguments();
// True on a device with a touch screen.
bool PageHasTouch();
// The browser window's inner size in CSS pixels.
void PageSize(int& width, int& height);
// Watches the page for the world: when the browser takes the pointer lock back (its Escape)
// while the game holds the pointer, the game gets an Escape press, so the pause menu opens.
// Shows the page whether the game holds the pointer (window.dinerHoldsPointer: in play).
void WatchPage(World& world);
// Lets scripted frames run as fast as they come, handing control back to the browser after a
// few milliseconds of them instead of after each one (the build links with Asyncify for it).
// Marks the run's start for the page (window.dinerScenarioStartMs).
void StepManyFramesPerCallback(World& world);
// Replaces the game with the page that says the shift is over, with a link to play again.
void ShowShiftOverPage();
// Counts a played frame for the page (window.dinerFrames; window.dinerFirstFrameMs: when the
// first one was drawn, from the page's start).
void CountFrame();
// Tells the page a scenario finished with this exit code (window.dinerScenarioCode, and
// window.dinerScenarioEndMs when).
void ReportScenarioDone(int code);

}  // namespace diner
