// The mixer: groups in a tree (a master group over the sound and interface groups), each
// with a volume in decibels, some exposed under a parameter name that the game sets and
// reads ("master", "sound", "uiSounds"). -80 dB is silence.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace diner {

inline constexpr float kSilenceDb = -80.0f;  // this level and below: no sound at all
inline constexpr float kMaxDb = 20.0f;       // levels are clamped to [kSilenceDb, kMaxDb]

// 10^(dB/20); exactly 0 at kSilenceDb and below.
float DecibelsToGain(float db);
// 20·log10(gain), kSilenceDb for gain 0 or less.
float GainToDecibels(float gain);

class AudioMixer {
 public:
  static constexpr const char* kAssetPrefix = "mixer";

  // The game's mixer ("mixer:Main"): "master" over "sound" and "uiSounds", every group's
  // volume exposed under the group's own name, all at 0 dB.
  static std::shared_ptr<AudioMixer> CreateDefault();

  // Adds a group under `parent`; the first group added is the root and takes parent "".
  // False (and nothing added) for a duplicate name or an unknown parent.
  bool AddGroup(std::string name, std::string_view parent);
  // Exposes the volume of `group` under `parameter`. False for an unknown group.
  bool Expose(std::string parameter, std::string_view group);

  // Sets an exposed level in dB, clamped to [kSilenceDb, kMaxDb] (-inf gives silence).
  // False, and nothing changed, for an unknown parameter or a NaN.
  bool SetFloat(std::string_view parameter, float db);
  // Reads an exposed level; false (and `db` untouched) for an unknown parameter.
  bool GetFloat(std::string_view parameter, float& db) const;

  // Linear gain of a group: its level times those of all its ancestors. An unknown name
  // feeds the root. Cost: the depth of the tree.
  float GroupGain(std::string_view group) const;

 private:
  struct Group {
    std::string name;
    int parent = -1;
    float db = 0;
  };
  struct Parameter {
    std::string name;
    int group = 0;
  };
  int FindGroup(std::string_view name) const;
  const Parameter* FindParameter(std::string_view name) const;

  std::vector<Group> groups_;  // groups_[0] is the root
  std::vector<Parameter> parameters_;
};

}  // namespace diner
