/*
 * Turns the JSON text of a clip into an AnimationClip and works out channel values at a given
 * time. When loading, the parsed JSON is walked from clip to tracks to key rows, and the first
 * problem ends the walk with a message naming its place. When playing, a binary search picks two
 * neighbouring keys and the fraction between them. That search needs keys in ascending time, which
 * loading enforces and the sampling functions do not check.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/data/json_value.h"

namespace diner {

namespace {

// Gives the index of the first key strictly later than `time`, or keys.size() when there is none.
// With keys at 0, 0.5, 0.5 and 1, time 0.5 gives 3, past both equal keys.
template <class Key>
size_t KeyAfter(const std::vector<Key>& keys, float time) {
  return static_cast<size_t>(std::upper_bound(keys.begin(), keys.end(), time,
                                              [](float t, const Key& k) { return t < k.time; }) -
                             keys.begin());
}

// Finds the pair of keys around `time` and the fraction between them.
template <class Key>
bool Bracket(const std::vector<Key>& keys, float time, size_t& a, size_t& b, float& f) {
  if (keys.empty()) return false;
  const size_t after = KeyAfter(keys, time);
  // Before the first key, or from the last key on, both indices name the same end key, so the
  // value holds and keys[b] stays in range.
  if (after == 0 || after == keys.size()) {
    a = b = after == 0 ? 0 : keys.size() - 1;
    f = 0;
    return true;
  }
  a = after - 1;
  b = after;
  const float span = keys[b].time - keys[a].time;
  // Keys at 0.5 and 1 with time 0.6 give 0.1 / 0.5 = 0.2.
  f = span > 0 ? (time - keys[a].time) / span : 0.0f;
  return true;
}

//---- Parsing from a JSON value -------------------------------------------------------------------

struct ClipReader {
  std::string error;

  bool Fail(const std::string& where, const std::string& what) {
    error = where + ": expected " + what;
    return false;
  }

  // [t, x, y, z] rows, ascending in t, within [0, length].
  bool ReadKeys(const Value& v, const std::string& where, float length,
                std::vector<VectorKey>& out) {
    if (!v.IsArray()) return Fail(where, "an array of [time, x, y, z]");
    for (size_t i = 0; i < v.AsArray().size(); ++i) {
      const Value& row = v.AsArray()[i];
      const std::string place = where + "[" + std::to_string(i) + "]";
      if (!row.IsArray() || row.AsArray().size() != 4) return Fail(place, "[time, x, y, z]");
      float n[4];
      for (int k = 0; k < 4; ++k) {
        const Value& e = row.AsArray()[k];
        if (!e.IsNumber() || !std::isfinite(e.AsNumber())) return Fail(place, "four numbers");
        n[k] = static_cast<float>(e.AsNumber());
      }
      if (n[0] < 0 || n[0] > length) return Fail(place, "a time within [0, length]");
      // Equal times pass and make a step: sampling at exactly that time already takes the later
      // row.
      if (!out.empty() && n[0] < out.back().time) return Fail(place, "times in ascending order");
      out.push_back({n[0], Vector3(n[1], n[2], n[3])});
    }
    return true;
  }

  bool ReadTrack(const Value& v, const std::string& where, float length, BoneTrack& track) {
    if (!v.IsObject()) return Fail(where, "a track object");
    for (const auto& [key, member] : v.AsObject()) {
      const std::string place = where + "." + key;
      if (key == "path") {
        if (!member.IsString()) return Fail(place, "a string");
        track.path = member.AsString();
      } else if (key == "position" || key == "scale") {
        if (!ReadKeys(member, place, length, key == "position" ? track.position : track.scale))
          return false;
      } else if (key == "rotation") {
        // Goes through the vector reader for the same checks, then converts the angles once here,
        // so sampling works on quaternions.
        std::vector<VectorKey> euler;
        if (!ReadKeys(member, place, length, euler)) return false;
        for (const VectorKey& k : euler)
          track.rotation.push_back({k.time, Quaternion::Euler(k.value)});
      } else {
        // An unknown member is an error, so a misspelt "rotations" fails the load instead of
        // leaving the bone still.
        return Fail(place, "one of path, position, rotation, scale");
      }
    }
    return true;
  }

  bool ReadClip(const Value& v, AnimationClip& clip) {
    if (!v.IsObject()) return Fail("clip", "an object");
    // Read ahead of the other members, wherever it stands in the object, because key times are
    // checked against it. Without it the default of 1 second applies.
    const Value* length = v.Find("length");
    if (length) {
      if (!length->IsNumber() || !(length->AsNumber() > 0) || !std::isfinite(length->AsNumber()))
        return Fail("length", "a number of seconds above 0");
      clip.length = static_cast<float>(length->AsNumber());
    }
    for (const auto& [key, member] : v.AsObject()) {
      if (key == "length") continue;
      if (key == "loop") {
        if (!member.IsBool()) return Fail("loop", "true or false");
        clip.loop = member.AsBool();
      } else if (key == "tracks") {
        if (!member.IsArray()) return Fail("tracks", "an array");
        for (size_t i = 0; i < member.AsArray().size(); ++i) {
          BoneTrack track;
          if (!ReadTrack(member.AsArray()[i], "tracks[" + std::to_string(i) + "]", clip.length,
                         track))
            return false;
          clip.tracks.push_back(std::move(track));
        }
      } else {
        return Fail(key, "one of length, loop, tracks");
      }
    }
    return true;
  }
};

}  // namespace

Vector3 SampleVector(const std::vector<VectorKey>& keys, float time, Vector3 fallback) {
  size_t a, b;
  float f;
  if (!Bracket(keys, time, a, b, f)) return fallback;
  return LerpUnclamped(keys[a].value, keys[b].value, f);
}

Quaternion SampleRotation(const std::vector<RotationKey>& keys, float time, Quaternion fallback) {
  size_t a, b;
  float f;
  if (!Bracket(keys, time, a, b, f)) return fallback;
  // A fraction of 0, as at the held ends, returns the stored key without a Slerp.
  return f > 0 ? Slerp(keys[a].value, keys[b].value, f) : keys[a].value;
}

std::shared_ptr<AnimationClip> ParseAnimationClip(std::string_view json, std::string name,
                                                  std::string& error) {
  Value root;
  if (!ParseJson(json, root, error)) return nullptr;
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  ClipReader reader;
  if (!reader.ReadClip(root, *clip)) {
    // The partly filled clip is dropped here, so callers get a whole clip or null.
    error = reader.error;
    return nullptr;
  }
  return clip;
}

std::shared_ptr<AnimationClip> LoadAnimationClipFile(const std::string& path, std::string name,
                                                     std::string& error) {
  std::string text;
  if (!ReadTextFile(path, text, error)) return nullptr;
  auto clip = ParseAnimationClip(text, std::move(name), error);
  // A read failure has returned above with its own message; parse errors get the path put in
  // front.
  if (!clip) error = path + ": " + error;
  return clip;
}

}  // namespace diner
