// Ad data rotator: the interstitial placements the scheduler rotates through (never the same
// one twice in a row) and the placements for a level's start, win and loss. Authored data.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace diner {

class AdDataRotator : public Component {
  DINER_COMPONENT(AdDataRotator)
 public:
  std::vector<std::string> interRotatedData;  // interstitial placements; two or more to rotate
  std::string levelStartInter;                // placement for a level start
  std::string levelWinInter;                  // placement for a level won
  std::string levelLooseInter;                // placement for a level lost

  void Start() override { currentIndex_ = 0; }

  // A random placement other than the last one returned (never entry 0 first), logged by
  // index. With a single entry, that entry; with none, "".
  std::string getMiddleInterData();
  const std::string& _getLevelStartInter() const { return levelStartInter; }
  const std::string& _getLevelWinInter() const { return levelWinInter; }
  const std::string& _getLevelLooseInter() const { return levelLooseInter; }
  // A uniformly random integer in [start, end).
  int randomIndex(int start, int end);

 private:
  int currentIndex_ = 0;  // index of the entry returned last
};

}  // namespace diner
