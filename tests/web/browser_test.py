#!/usr/bin/python3
"""The browser build in headless Chromium with software WebGL: the main menu is drawn, the
whole diner playthrough passes in the page, a stored setting survives a reload, and the console
shows no uncaught error.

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
