/*
 * Picks interstitial placements at random from an authored list, remembering the last index so
 * that the next pick differs from it.
 */
#include "ads/ad_data_rotator.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(AdDataRotator) {
  type.Base<Component>()
      .Field("interRotatedData", &AdDataRotator::interRotatedData)
      .Field("levelStartInter", &AdDataRotator::levelStartInter)
      .Field("levelWinInter", &AdDataRotator::levelWinInter)
      .Field("levelLooseInter", &AdDataRotator::levelLooseInter)
      .State("currentIndex", &AdDataRotator::currentIndex_)
      .Operation("getMiddleInterData", &AdDataRotator::getMiddleInterData);
}

int AdDataRotator::randomIndex(int start, int end) {
  return GetWorld().random.Range(start, end);
}

std::string AdDataRotator::getMiddleInterData() {
  const int count = static_cast<int>(interRotatedData.size());
  if (count == 0) return "";
  // An empty list has already returned, leaving the remembered index alone.
  int index = 0;
  // With one entry there is nothing else to turn to: it is returned again.
  if (count > 1) {
    // Draws until the index changes. Start sets the remembered index to 0, so with three entries
    // the first pick is 1 or 2; with two entries the picks simply alternate.
    do
      index = randomIndex(0, count);
    while (index == currentIndex_);
  }
  currentIndex_ = index;
  GetWorld().log.Info("current Ad Placement Index" + std::to_string(index), this);
  return interRotatedData[static_cast<size_t>(index)];
}

}  // namespace diner
