// A text label: UTF-8 text in the interface font (which covers CJK), with size, colour,
// alignment, word wrap and rich-text colour tags. Fully transparent text still takes its
// place, so a line typed out behind "<color=#00000000>" keeps its final wrapping.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/enum_names.h"
#include "platform/core/math.h"

namespace diner {

// Where the text sits in the label's rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
DINER_ENUM_NAMES(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                 "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");

class Label : public Component {
  DINER_COMPONENT(Label)

 public:
  std::string text;                              // UTF-8; tags read when richText
  float fontSize = 36;                           // line height of the font, canvas units
  Color color = Color::White();                  // colour of text outside colour tags
  TextAnchor alignment = TextAnchor::UpperLeft;  // placement of the block and of each line
  bool wrap = true;                              // break lines at the rectangle's width
  bool richText = true;                          // read colour tags; false shows them as text
  float lineSpacing = 1;                         // multiple of the font's line height
  bool raycastTarget = false;                    // true: the label catches the pointer

  // Sets the text (the same as writing `text`; registered for authored events).
  void SetText(std::string value) { text = std::move(value); }
  const std::string& GetText() const { return text; }

  // The size the text needs, in canvas units, wrapped at `width` (no wrap when <= 0 or when
  // `wrap` is off). Lays the text out: cost grows with its length; builds the font on first use.
  Vector2 PreferredSize(float width) const;
  // The number of lines the text takes in the label's current rectangle.
  int LineCount() const;
};

}  // namespace diner
