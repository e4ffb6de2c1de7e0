/*
 * Builds the house ads as trees of interface objects. Root makes a persistent canvas, Element adds
 * an anchored rectangle to a parent, and Text and Lines put the two languages on it. The card and
 * strip builders combine these and return the root; nothing here keeps it, so the caller must
 * destroy it.
 */
#include "platform/ads/house_ad_card.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace diner {

DINER_REGISTER(HouseAdClick) {
  type.Base<Component>();
}

namespace {

constexpr int kAdSortOrder = 1000;  // above every screen of the game

GameObject* Element(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 size, Vector2 position = {}) {
  GameObject* o = parent.CreateChild(name);
  auto* rect = o->AddComponent<RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->sizeDelta = size;
  rect->anchoredPosition = position;
  return o;
}

Label* Text(GameObject& parent, const char* name, std::string text, float size, Vector2 position,
            Color color = Color::White()) {
  GameObject* o = Element(parent, name, {0, 0.5f}, {1, 0.5f}, {-40, size * 1.6f}, position);
  auto* label = o->AddComponent<Label>();
  label->text = std::move(text);
  label->fontSize = size;
  label->color = color;
  label->alignment = TextAnchor::MiddleCenter;
  // Tags in the configured copy are shown as plain characters.
  label->richText = false;
  return label;
}

// The Chinese line at `y`, the English one below it at `ratio` of the size.
void Lines(GameObject& parent, const char* name, const HouseAdText& text, float size, float y,
           float ratio, Color color = Color::White()) {
  const float enSize = size * ratio;
  // The gap is 0.6 of both sizes added. For the card title, size 64 and ratio 0.6 give an English
  // size of 38.4 and a gap of 61.44, so the lines sit at 120 and 58.56.
  const float gap = (size + enSize) * 0.6f;
  Text(parent, name, text.zh, size, {0, y}, color);
  Text(parent, (std::string(name) + "En").c_str(), text.en, enSize, {0, y - gap}, color);
}

GameObject* Root(World& world, const char* name) {
  GameObject* root = world.CreateObject(name);
  root->AddComponent<Canvas>()->sortOrder = kAdSortOrder;
  // Keeps the ad, and with it the service's reference to it, through a scene change.
  world.DontDestroyOnLoad(root);
  return root;
}

}  // namespace

GameObject* BuildHouseAdCard(World& world, AdFormat format, const HouseAdCopy& copy,
                             const HouseAdText& close, std::function<void()> onClick) {
  GameObject* root = Root(world, "HouseAdCard");
  // Anchored corner to corner with no size of its own, the shade covers the whole screen, so the
  // click handler on it answers wherever the player clicks.
  GameObject* shade = Element(*root, "Shade", {0, 0}, {1, 1}, {0, 0});
  shade->AddComponent<Image>()->color = Color(0, 0, 0, 0.8f);
  shade->AddComponent<HouseAdClick>()->onClick = std::move(onClick);
  GameObject* card = Element(*shade, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 520});
  card->AddComponent<Image>()->color = Color(0.55f, 0.12f, 0.1f, 1);
  Text(*card, "Kind", AdFormatName(format), 28, {0, 200}, Color(1, 0.85f, 0.6f, 1));
  Lines(*card, "Title", copy.title, 64, 120, 0.6f);
  if (!copy.body.Empty()) Lines(*card, "Body", copy.body, 30, -20, 0.9f);
  Lines(*card, "Close", close, 24, -170, 1, Color(1, 1, 1, 0.7f));
  return root;
}

GameObject* BuildHouseAdStrip(World& world, AdFormat format, const HouseAdCopy& copy,
                              AdViewPosition position, Color background) {
  GameObject* root = Root(world, format == AdFormat::Banner ? "HouseAdBanner" : "HouseAdMRec");
  const bool top = position == AdViewPosition::TopCenter;
  const float y = top ? 1.0f : 0.0f;
  const Vector2 size = format == AdFormat::Banner ? Vector2(1092, 136) : Vector2(450, 375);
  GameObject* strip = Element(*root, "Strip", {0.5f, y}, {0.5f, y}, size);
  // The pivot's height equals the anchor's, 1 at the top and 0 at the bottom, so the strip lies
  // against its screen edge and extends inward.
  strip->GetComponent<RectTransform>()->pivot = Vector2(0.5f, y);
  auto* image = strip->AddComponent<Image>();
  image->color = background;
  // The background takes no pointer hits, so it does not keep clicks from what lies under it.
  image->raycastTarget = false;
  const bool body = !copy.body.Empty();
  // Without a body the title pair moves to the middle: sizes 36 and 27 give a gap of 37.8, so the
  // lines sit at 19 and -18.8, nearly even about the centre.
  Lines(*strip, "Title", copy.title, 36, body ? 110.0f : 19.0f, 0.75f);
  if (body) Lines(*strip, "Body", copy.body, 24, -40, 0.9f);
  return root;
}

}  // namespace diner
