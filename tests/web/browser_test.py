#!/usr/bin/python3
"""The browser build in headless Chromium with software WebGL: the main menu is drawn, the
pointer the browser takes back opens the pause menu, taps press menu buttons and drive the
touch rig, the whole diner playthrough passes in the page, a stored setting survives a reload,
and the console shows no uncaught error.

usage: tests/web/browser_test.py WEB_DIR   (exit 77: skipped, no browser or no web build)
"""
import importlib.machinery
import os
import re
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from chromium import Browser, find_chromium  # noqa: E402

SKIP = 77
serve_web = importlib.machinery.SourceFileLoader(
    "serve_web", os.path.join(HERE, "..", "..", "scripts", "serve-web")).load_module()

# Statistics of a screenshot, worked out by the page itself (no image library needed here).
IMAGE_STATS = """
new Promise(done => {
  const img = new Image();
  img.onload = () => {
    const c = document.createElement("canvas");
    c.width = img.width; c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    let sum = 0;
    for (let i = 0; i < d.length; i += 4 * 7) {
      colours.add((d[i] >> 3) << 10 | (d[i + 1] >> 3) << 5 | (d[i + 2] >> 3));
      sum += d[i] + d[i + 1] + d[i + 2];
    }
    done({colours: colours.size, mean: sum / (3 * d.length / 28)});
  };
  img.src = "data:image/png;base64,%s";
})
"""


# The share of pixels that changed between two screenshots (base64 PNGs).
PIXELS_CHANGED = """
new Promise(done => {
  const load = s => new Promise(r => {
    const i = new Image(); i.onload = () => r(i); i.src = "data:image/png;base64," + s; });
  Promise.all([load("%s"), load("%s")]).then(([a, b]) => {
    const c = document.createElement("canvas");
    c.width = a.width; c.height = a.height;
    const g = c.getContext("2d");
    g.drawImage(a, 0, 0);
    const da = g.getImageData(0, 0, c.width, c.height).data;
    g.drawImage(b, 0, 0);
    const db = g.getImageData(0, 0, c.width, c.height).data;
    let changed = 0;
    for (let i = 0; i < da.length; i += 4)
      if (Math.abs(da[i] - db[i]) + Math.abs(da[i + 1] - db[i + 1]) +
          Math.abs(da[i + 2] - db[i + 2]) > 30) changed++;
    done(changed / (da.length / 4));
  });
})
"""

# Where the main menu's New Game button is in the 1280x720 window (its page is 1280x577).
NEW_GAME = (640, 175)


def click(browser, x, y):
    for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
        browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, clickCount=1,
                     button="none" if kind == "mouseMoved" else "left")
        browser.pump(0.1)


def touch(browser, kind, points):
    browser.call("Input.dispatchTouchEvent", type=kind,
                 touchPoints=[{"x": x, "y": y, "id": 1} for x, y in points])
    browser.pump(0.05)


def press_escape(browser):
    for kind in ("rawKeyDown", "keyUp"):
        browser.call("Input.dispatchKeyEvent", type=kind, key="Escape", code="Escape",
                     windowsVirtualKeyCode=27)
        browser.pump(0.1)


def check_pointer_lock_pauses(browser, page, results):
    """A click in play takes the pointer; the browser taking it back opens the pause menu,
    whose Escape gives the game the pointer again."""
    browser.navigate(page + "?lang=en")
    browser.wait_for("window.dinerFrames >= 30", 60)
    click(browser, *NEW_GAME)
    results.check(browser.wait_for("window.dinerHoldsPointer === true", 60),
                  "New Game starts night 1 (the game holds the pointer)")
    click(browser, 640, 300)
    locked = browser.wait_for("document.pointerLockElement && document.pointerLockElement.id", 5)
    results.check(locked == "canvas", f"a click in play takes the pointer (lock: {locked})")
    browser.evaluate("document.exitPointerLock()")  # what the browser's Escape does
    # The night's title takes no Escape: the pause comes once it has gone.
    paused = browser.wait_for("window.dinerHoldsPointer === false && 'paused'", 90)
    results.check(paused, "the pointer taken back opens the pause menu")
    if paused:
        press_escape(browser)
        results.check(browser.wait_for("window.dinerHoldsPointer === true", 10),
                      "Escape in the pause menu resumes play")


def check_touch(browser, page, results):
    """With ?touch=1 a tap on New Game starts night 1, and the look pad turns the view."""
    browser.navigate(page + "?lang=en&touch=1")
    browser.wait_for("window.dinerFrames >= 30", 60)
    touch(browser, "touchStart", [NEW_GAME])
    touch(browser, "touchEnd", [])
    results.check(browser.wait_for("window.dinerHoldsPointer === true", 60),
                  "a tap on New Game starts night 1")
    browser.wait_for("false", 25)  # waits out the night's title, reading the page's events
    still = browser.call("Page.captureScreenshot", format="png")["data"]
    touch(browser, "touchStart", [(900, 250)])
    for step in range(1, 10):
        touch(browser, "touchMove", [(900 - 30 * step, 250)])
    touch(browser, "touchEnd", [])
    browser.pump(1.0)
    turned = browser.call("Page.captureScreenshot", format="png")["data"]
    changed = browser.evaluate(PIXELS_CHANGED % (still, turned))
    print(f"a look-pad drag changed {100 * changed:.0f}% of the picture", flush=True)
    results.check(changed > 0.2, "a drag on the look pad turns the view")


def shot_stats(browser, png):
    import base64
    return browser.evaluate(IMAGE_STATS % base64.b64encode(png).decode())


def capture(browser):
    import base64
    return base64.b64decode(browser.call("Page.captureScreenshot", format="png")["data"])


class Failures:
    def __init__(self):
        self.failed = []
        self.passed = 0

    def check(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failed.append(what)
            print(f"FAILED: {what}", flush=True)


def main(web_dir):
    if not find_chromium():
        print("web test skipped: no chromium installed (scripts/install-deps installs it)")
        return SKIP
    if not os.path.exists(os.path.join(web_dir, "index.wasm")):
        print(f"web test skipped: no web build in {web_dir} (make web builds it)")
        return SKIP
    server = serve_web.serve(web_dir)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    page = f"http://127.0.0.1:{server.server_port}/index.html"
    results = Failures()
    browser = Browser()
    try:
        # The main menu, drawn: a picture of many colours, unlike the loading page.
        browser.navigate(page + "?lang=en")
        loading = capture(browser)
        frames = browser.wait_for("window.dinerFrames >= 30 && window.dinerFrames", 60)
        results.check(frames, "the main menu runs frames")
        menu = capture(browser)
        stats, before = shot_stats(browser, menu), shot_stats(browser, loading)
        print(f"main menu after {browser.evaluate('window.dinerFirstFrameMs') or 0:.0f} ms: "
              f"{stats['colours']} colours, mean {stats['mean']:.1f} (loading page: "
              f"{before['colours']} colours)", flush=True)
        results.check(stats["colours"] > 50 and stats["colours"] > 2 * before["colours"],
                      "the main menu is drawn")
        if os.environ.get("DINER_WEB_SHOTS"):
            for name, png in (("loading", loading), ("menu", menu)):
                with open(os.path.join(os.environ["DINER_WEB_SHOTS"], name + ".png"), "wb") as f:
                    f.write(png)

        check_pointer_lock_pauses(browser, page, results)
        check_touch(browser, page, results)

        # The whole game played through in the page, the runner's own summary in the console.
        browser.navigate(page + "?script=diner_playthrough.script")
        code = browser.wait_for(
            "window.dinerScenarioCode !== undefined && String(window.dinerScenarioCode)", 200)
        summary = [t for _, t in browser.console if re.fullmatch(r"\d+ passed, \d+ failed", t)]
        print(f"diner_playthrough.script in the browser: {summary[-1] if summary else 'no summary'}",
              flush=True)
        results.check(code == "0" and summary and summary[-1].endswith(" 0 failed"),
                      "the diner playthrough passes in the browser")

        # A setting stored by the settings screen is there after a reload (IndexedDB).
        browser.navigate(page + "?script=screens_flow.script")
        code = browser.wait_for(
            "window.dinerScenarioCode !== undefined && String(window.dinerScenarioCode)", 60)
        results.check(code == "0", "the screens scenario passes in the browser")
        browser.pump(1.0)  # the store's write-through
        browser.navigate(page)
        browser.wait_for("window.dinerFrames >= 5", 60)
        stored = browser.evaluate(
            "(() => { try { return FS.readFile('/data/settings.json', {encoding: 'utf8'}); }"
            " catch (e) { return ''; } })()")
        volume = re.search(r'"volumePref"\s*:\s*([0-9.]+)', stored or "")
        results.check(volume and 0.2 < float(volume.group(1)) < 0.3,
                      f"the stored volume survives a reload (store: {stored!r})")

        errors = [t for kind, t in browser.console if kind == "error"]
        results.check(not browser.exceptions and not errors,
                      f"no uncaught error in the console ({browser.exceptions + errors})")
    finally:
        browser.close()
        server.shutdown()
    print(f"{results.passed} passed, {len(results.failed)} failed")
    return 1 if results.failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    sys.exit(main(sys.argv[1]))
