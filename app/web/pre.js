// Runs before the game starts: the player's store (settings, bindings, the night reached) is a
// folder kept in IndexedDB, read in before main and written through after every save.
var dinerDataDir = "/data";
var dinerSyncing = false, dinerSyncAgain = false;

function dinerSync() {
  if (dinerSyncing) {
    dinerSyncAgain = true;
    return;
  }
  dinerSyncing = true;
  FS.syncfs(false, function (err) {
    dinerSyncing = false;
    if (err) console.warn("diner: the browser refused to store the settings (" + err + ")");
    if (dinerSyncAgain) {
      dinerSyncAgain = false;
      dinerSync();
    }
  });
}

Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdir(dinerDataDir);
  FS.mount(IDBFS, {}, dinerDataDir);
  addRunDependency("diner-store");
  FS.syncfs(true, function (err) {
    if (err) console.warn("diner: the stored settings could not be read (" + err + ")");
    removeRunDependency("diner-store");
  });
  // Every save ends with the rename that puts the new file in place (platform/data/settings):
  // that is when the store is written through.
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (String(to).indexOf(dinerDataDir + "/") === 0) dinerSync();
  };
  var unlink = FS.unlink;
  FS.unlink = function (path) {
    unlink(path);
    if (String(path).indexOf(dinerDataDir + "/") === 0) dinerSync();
  };
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") dinerSync();
  });
});

// A pointer-lock request the browser refuses (a touch is no gesture for it; the player left
// the lock a moment ago) is no fault: the game goes on without it and the next click asks again.
(function () {
  var request = Element.prototype.requestPointerLock;
  if (!request) return;
  Element.prototype.requestPointerLock = function () {
    var asked = request.apply(this, arguments);
    if (asked && asked.catch) asked.catch(function () {});
    return asked;
  };
})();
