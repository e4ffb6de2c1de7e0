/*
 * Keeps groups in a flat vector where each one holds the index of its parent, and parameters that
 * point at groups by index. Groups are only ever appended, and a parent has to exist before its
 * child, so indices stay valid and a walk towards the root ends. Levels are stored in decibels and
 * become linear gain when GroupGain is asked.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace diner {

float DecibelsToGain(float db) {
  if (!(db > kSilenceDb)) return 0.0f;  // also NaN
  return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

float GainToDecibels(float gain) {
  if (!(gain > 0.0f)) return kSilenceDb;
  return std::max(kSilenceDb, 20.0f * std::log10(gain));
}

std::shared_ptr<AudioMixer> AudioMixer::CreateDefault() {
  auto mixer = std::make_shared<AudioMixer>();
  for (const char* group : {"master", "sound", "uiSounds"}) {
    // The string_view makes this compare the text; two const char* would compare addresses.
    mixer->AddGroup(group, group == std::string_view("master") ? "" : "master");
    mixer->Expose(group, group);
  }
  return mixer;
}

bool AudioMixer::AddGroup(std::string name, std::string_view parent) {
  if (name.empty() || FindGroup(name) >= 0) return false;
  int parentIndex = -1;
  if (!groups_.empty()) {
    parentIndex = FindGroup(parent);
    if (parentIndex < 0) return false;
  } else if (!parent.empty()) {
    return false;
  }
  groups_.push_back({std::move(name), parentIndex, 0.0f});
  return true;
}

bool AudioMixer::Expose(std::string parameter, std::string_view group) {
  const int index = FindGroup(group);
  // A parameter name can be taken once, but one group may be exposed under several names.
  if (index < 0 || parameter.empty() || FindParameter(parameter)) return false;
  parameters_.push_back({std::move(parameter), index});
  return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
  const Parameter* p = FindParameter(parameter);
  // std::clamp would let a NaN through, since its comparisons with one are false.
  if (!p || std::isnan(db)) return false;
  groups_[p->group].db = std::clamp(db, kSilenceDb, kMaxDb);
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
  const Parameter* p = FindParameter(parameter);
  if (!p) return false;
  db = groups_[p->group].db;
  return true;
}

float AudioMixer::GroupGain(std::string_view group) const {
  if (groups_.empty()) return 1.0f;
  int index = FindGroup(group);
  if (index < 0) index = 0;
  float gain = 1.0f;
  // A group at -20 dB under a root at -20 dB gives 0.1 × 0.1 = 0.01; one silent ancestor makes the
  // product 0.
  for (; index >= 0; index = groups_[index].parent)
    gain *= DecibelsToGain(groups_[index].db);
  return gain;
}

int AudioMixer::FindGroup(std::string_view name) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return static_cast<int>(i);
  return -1;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
  for (const Parameter& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace diner
