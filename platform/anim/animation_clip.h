// Key-framed clips of child transforms ("bones"): per bone, position, rotation and scale keys
// by the bone's path below the animated object. Authored as content/animations/NAME.json and
// named "animation:NAME":
//
//   { "length": 1.0, "loop": true,
//     "tracks": [ { "path": "Hips/LegL",                  // "" is the animated object itself
//                   "rotation": [[0, 25, 0, 0], [0.5, -25, 0, 0], [1, 25, 0, 0]],  // [t, Euler]
//                   "position": [[0, 0, 0.9, 0]],          // [t, x, y, z], local metres
//                   "scale":    [[0, 1, 1, 1]] } ] }
//
// Keys are in seconds, ascending, within [0, length]; values between keys are interpolated
// (linear, rotations spherically); before the first key and after the last they hold.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace diner {

struct VectorKey {
  float time = 0;  // seconds
  Vector3 value;
};

struct RotationKey {
  float time = 0;  // seconds
  Quaternion value;
};

struct BoneTrack {
  std::string path;                 // below the animated object, "A/B"; "" is the object itself
  std::vector<VectorKey> position;  // empty: position not animated
  std::vector<RotationKey> rotation;
  std::vector<VectorKey> scale;
};

struct AnimationClip {
  static constexpr const char* kAssetPrefix = "animation";

  std::string name;
  float length = 1;  // seconds, > 0
  bool loop = true;  // wraps around; otherwise holds its last pose
  std::vector<BoneTrack> tracks;
};

// The value of a channel at `time` (clamped to its keys). Empty channels give `fallback`.
// Cost: a binary search over the keys.
Vector3 SampleVector(const std::vector<VectorKey>& keys, float time, Vector3 fallback);
Quaternion SampleRotation(const std::vector<RotationKey>& keys, float time, Quaternion fallback);

//---- Clip files ----------------------------------------------------------------------------------

// Parses the JSON text of a clip (comments allowed). Null and `error` (with the place inside
// the text) for malformed input; never throws.
std::shared_ptr<AnimationClip> ParseAnimationClip(std::string_view json, std::string name,
                                                  std::string& error);
// Reads and parses content/animations/NAME.json style files.
std::shared_ptr<AnimationClip> LoadAnimationClipFile(const std::string& path, std::string name,
                                                     std::string& error);

}  // namespace diner
