/*
 * Builds an object tree by recursive descent. ReadObject makes the object, new or cloned from a
 * template, and ReadObjectKeys then applies its keys in the order the description holds them,
 * descending into components, children and overrides; ReadFields passes field values to the
 * readers registered for them. Those readers call back through the ReadContext methods to report
 * errors, load assets and queue path references. The place stack, the first error and the value
 * being read are state shared along the way. ResolveReferences must come last, when the caller
 * holds the finished roots, since a queued path may name an object that is read later.
 */
#include "platform/data/detail/object_reader.h"

#include <algorithm>

#include "platform/core/layer_names.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/data/numbered_names.h"
#include "platform/data/template_library.h"

namespace diner {
namespace {

// Used for the error text only. The keys really accepted are the branches of ReadObjectKeys, so a
// new key has to be added in both places.
constexpr std::string_view kObjectKeys[] = {"name",     "tag",      "active",   "layer",
                                            "position", "rotation", "scale",    "components",
                                            "children", "template", "overrides"};

std::string KnownKeys() {
  std::string out;
  for (std::string_view k : kObjectKeys)
    out += (out.empty() ? "" : ", ") + std::string(k);
  return out;
}

// Run-time fields are left out, since ReadFields refuses them. "none" keeps the sentence "its
// fields are ..." complete for a type without authored fields.
std::string AuthoredFieldNames(const TypeInfo& type) {
  std::string out;
  for (const FieldInfo* f : type.AllFields())
    if (f->authored) out += (out.empty() ? "" : ", ") + f->name;
  return out.empty() ? "none" : out;
}

// The type that allows one per object of which `object` already carries one and `adding` would
// be a second (a Rigidbody, a GrabObject or a kind of it); null when there is none.
const TypeInfo* SecondOfOne(const GameObject& object, const TypeInfo& adding) {
  // Climbs from the type itself to its bases, because the flag may sit on a base: the base is then
  // the type looked for on the object and the one named in the message.
  for (const TypeInfo* t = &adding; t; t = t->Base())
    if (t->onePerObject && object.GetComponent(*t)) return t;
  return nullptr;
}

// Pops the place it pushed, also on early returns.
class PlaceScope {
 public:
  PlaceScope(ReadContext& ctx, std::string_view part) : ctx_(ctx) { ctx_.PushPlace(part); }
  ~PlaceScope() { ctx_.PopPlace(); }
  // A copy would pop the same place a second time and shift the places of later messages.
  PlaceScope(const PlaceScope&) = delete;
  PlaceScope& operator=(const PlaceScope&) = delete;

 private:
  ReadContext& ctx_;
};

}  // namespace

ObjectReader::ObjectReader(World& world, TemplateLibrary* templates, std::string file)
    : world_(world), templates_(templates), file_(std::move(file)) {}

//---- Messages and places -------------------------------------------------------------------------

std::string ObjectReader::Place() const {
  // An index part attaches without a dot: "objects[0]", "children", "[2]", "name" become
  // "objects[0].children[2].name".
  std::string out;
  for (const std::string& part : place_) {
    if (!out.empty() && part[0] != '[') out += '.';
    out += part;
  }
  return out;
}

void ObjectReader::Fail(std::string_view message, std::string_view place) {
  // The innermost call fails first and knows the cause best; vaguer messages added while the calls
  // unwind are dropped here.
  if (!error_.empty()) return;
  const std::string where = place.empty() ? Place() : std::string(place);
  error_ = file_ + ": " + (where.empty() ? "" : where + ": ") + std::string(message);
}

bool ObjectReader::Succeeded(bool ok) {
  // A reader may return true although an error was recorded on the way, for example by LoadAsset,
  // so both have to agree.
  if (ok && !Failed()) return true;
  // Takes effect only when the reader gave no message of its own, as Fail keeps an earlier one.
  Fail("cannot read this value");
  return false;
}

void ObjectReader::Expected(std::string_view what) {
  // Appends only: GCC 12 warns falsely (-Wrestrict) on "literal" + string chains here.
  std::string message = "expected ";
  message += what;
  // A codec that has pushed a further place is inside the value: with the field at depth 2 and an
  // element at depth 3, fieldValue_ is still the whole field, so quoting it as what was found
  // would mislead.
  if (fieldValue_ && place_.size() == fieldDepth_) {
    message += ", found ";
    message += fieldValue_->KindName();
    if (fieldValue_->IsString()) {
      message += " \"";
      message += fieldValue_->AsString();
      message += '"';
    } else if (fieldValue_->IsNumber() || fieldValue_->IsBool()) {
      message += ' ';
      message += fieldValue_->ToText();
    }
  }
  Fail(message);
}

void ObjectReader::PushPlace(std::string_view part) {
  place_.emplace_back(part);
}

void ObjectReader::PopPlace() {
  if (!place_.empty()) place_.pop_back();
}

const LayerNames& ObjectReader::Layers() {
  // Static, so the reference returned stays valid after the call when the world has no
  // ProjectLayers service.
  static const LayerNames kNone;
  const auto* project = world_.GetService<ProjectLayers>();
  return project ? project->Names() : kNone;
}

void ObjectReader::NotedNumber(std::string_view what) {
  if (auto* numbers = world_.GetService<NumberedNames>())
    numbers->places.push_back(file_ + ": " + Place() + " (" + std::string(what) + ")");
}

//---- References and assets -----------------------------------------------------------------------

void ObjectReader::ResolveLater(std::string path,
                                std::function<std::string(GameObject* target)> assign) {
  // The place is stored as text now because the stack will have unwound by the time the reference
  // is resolved. current_ is kept as the starting point for paths that begin with ".".
  pending_.push_back({current_, std::move(path), std::move(assign), Place()});
}

std::shared_ptr<void> ObjectReader::LoadAsset(std::string_view prefix, std::string_view name) {
  const std::string full = std::string(prefix) + ":" + std::string(name);
  // Templates come from the library and not from the world's asset loaders. Without a library the
  // prefix falls through and is treated like any other.
  if (prefix == Template::kAssetPrefix && templates_) {
    std::string error;
    std::shared_ptr<Template> t = templates_->Load(name, error);
    if (!t) Fail("\"" + full + "\" cannot be loaded: " + error);
    return t;
  }
  // Asked separately so that a prefix nobody handles gets a different message from a name the
  // loader does not find.
  if (!world_.assets.HasLoader(prefix)) {
    Fail("\"" + full + "\": no loader for \"" + std::string(prefix) + ":\" assets is installed");
    return nullptr;
  }
  std::shared_ptr<void> asset = world_.assets.Load(prefix, name);
  if (!asset) Fail("\"" + full + "\" names no asset");
  return asset;
}

GameObject* ObjectReader::Resolve(const PendingRef& ref,
                                  const std::vector<GameObject*>& roots) const {
  std::string_view path = ref.path;
  // A leading "." makes the path relative to the object whose field holds it; roots and world are
  // not searched.
  if (path.starts_with(".")) return ref.from ? ref.from->Find(path) : nullptr;
  while (path.starts_with("/"))
    path.remove_prefix(1);
  // "/Kitchen/Grill/Knob" has lost its slash by now and splits into the root name "Kitchen" and
  // the rest "Grill/Knob". A path without a further slash names the root itself, and the rest is
  // empty.
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (GameObject* root : roots)
    if (root && root->Name() == first) return rest.empty() ? root : root->Find(rest);
  // Objects kept across scene loads are in the world already.
  return world_.Find(ref.path);
}

bool ObjectReader::ResolveReferences(const std::vector<GameObject*>& roots) {
  for (const PendingRef& ref : pending_) {
    if (Failed()) break;
    GameObject* target = Resolve(ref, roots);
    if (!target) {
      Fail("\"" + ref.path + "\" names no object", ref.place);
      break;
    }
    // The callback stores the target and returns "" on success, or else a description of what it
    // wanted, which becomes the "expected ..." message.
    const std::string wanted = ref.assign(target);
    if (!wanted.empty()) Fail("expected " + wanted + ", found \"" + ref.path + "\"", ref.place);
  }
  // Cleared after a failure too, so the raw object pointers in the queue do not outlive this call.
  pending_.clear();
  return !Failed();
}

//---- Objects -------------------------------------------------------------------------------------

std::unique_ptr<GameObject> ObjectReader::ReadObject(const Value& description,
                                                     std::string_view place) {
  PlaceScope scope(*this, place);
  if (!description.IsObject()) {
    Fail(std::string("expected an object description { \"name\": ... }, found ") +
         description.KindName());
    return nullptr;
  }
  std::unique_ptr<GameObject> object;
  if (const Value* templateName = description.Find("template")) {
    object = Instantiate(*templateName);
  } else {
    // A name that is not a string gets the default here and is not reported yet; ReadObjectKeys
    // meets the same key again and fails on it with the proper place.
    const Value* name = description.Find("name");
    object = world_.CreateDetached(name && name->IsString() ? name->AsString() : "GameObject");
  }
  // The pointer from Find turns into the isInstance flag: overrides are allowed only beside a
  // "template" key. On failure the partly built object is destroyed with its unique_ptr.
  if (!object || !ReadObjectKeys(*object, description, description.Find("template"))) return {};
  return object;
}

std::unique_ptr<GameObject> ObjectReader::Instantiate(const Value& name) {
  PlaceScope scope(*this, "template");
  if (!name.IsString() || name.AsString().empty()) {
    Fail(std::string("expected a template name (\"Patty\" or \"template:Patty\"), found ") +
         name.KindName());
    return nullptr;
  }
  std::string_view plain = name.AsString();
  // Both spellings lead to the same load: "template:Patty" loses the 9 characters of its prefix
  // and becomes "Patty".
  if (plain.starts_with("template:")) plain.remove_prefix(9);
  if (!templates_) {
    Fail("templates cannot be used here");
    return nullptr;
  }
  std::string error;
  std::shared_ptr<Template> t = templates_->Load(plain, error);
  if (!t) {
    Fail("template \"" + std::string(plain) + "\" cannot be loaded: " + error);
    return nullptr;
  }
  // The instance is a clone, so the keys and overrides applied next change it and not the
  // template's own root.
  return world_.CloneDetached(*t->root);
}

bool ObjectReader::ReadObjectKeys(GameObject& object, const Value& description, bool isInstance) {
  for (const auto& [key, v] : description.AsObject()) {
    PlaceScope scope(*this, key);
    fieldValue_ = &v;
    // Taken after the key was pushed, so it is the depth at which Expected may quote fieldValue_.
    fieldDepth_ = place_.size();
    bool ok = true;
    if (key == "name" || key == "tag") {
      ok = v.IsString();
      if (!ok)
        Expected("a string");
      else if (key == "name")
        object.SetName(v.AsString());
      else
        object.SetTag(v.AsString());
    } else if (key == "active") {
      ok = v.IsBool();
      if (ok)
        object.SetActive(v.AsBool());
      else
        Expected("true or false");
    } else if (key == "layer") {
      const int layer = Layers().Of(v);
      ok = layer >= 0;
      // Noted by the kind of value, before the result is looked at; a name is never listed.
      if (v.IsNumber()) NotedNumber("layer");
      if (ok)
        object.SetLayer(layer);
      else if (v.IsNumber())
        Expected("a layer from 0 to 31");
      else
        Expected("a layer name (" + Layers().List() + ")");
    } else if (key == "position" || key == "scale") {
      Vector3 p;
      // Read into a local first, so a failed read leaves the object's transform as it was.
      ok = FieldCodec<Vector3>::Read(p, v, *this);
      if (ok && key == "position") object.SetLocalPosition(p);
      if (ok && key == "scale") object.SetLocalScale(p);
    } else if (key == "rotation") {
      Quaternion r;
      ok = FieldCodec<Quaternion>::Read(r, v, *this);
      if (ok) object.SetLocalRotation(r);
    } else if (key == "components") {
      // The nested readers set fieldValue_ for their own fields, so this key's value is withdrawn
      // before descending.
      fieldValue_ = nullptr;
      ok = ReadComponents(object, v);
    } else if (key == "children") {
      fieldValue_ = nullptr;
      ok = v.IsArray();
      if (!ok) Fail(std::string("expected an array of objects, found ") + v.KindName());
      // Testing ok first matters twice: AsArray is not called on a value that is no array, and
      // reading stops at the first child that fails.
      for (size_t i = 0; ok && i < v.AsArray().size(); ++i) {
        std::unique_ptr<GameObject> child = ReadObject(v.AsArray()[i], IndexPlace(i));
        ok = child != nullptr;
        if (ok) object.AddChild(std::move(child));
      }
    } else if (key == "overrides") {
      fieldValue_ = nullptr;
      // The target of an override is searched in the object as the preceding keys left it.
      ok = isInstance;
      if (ok)
        ok = ReadOverrides(object, v);
      else
        Fail("\"overrides\" needs a \"template\" to override");
    } else if (key != "template") {
      // "template" passes without action because ReadObject has already used it to create the
      // object.
      Fail("unknown key \"" + key + "\"; expected one of " + KnownKeys());
      ok = false;
    }
    fieldValue_ = nullptr;
    // The place scope is still open here, so the fallback message names this key.
    if (!Succeeded(ok)) return false;
  }
  return true;
}

bool ObjectReader::ReadComponents(GameObject& object, const Value& list) {
  if (!list.IsArray()) {
    Fail(std::string("expected an array of components, found ") + list.KindName());
    return false;
  }
  for (size_t i = 0; i < list.AsArray().size(); ++i) {
    const Value& entry = list.AsArray()[i];
    PlaceScope scope(*this, IndexPlace(i));
    const Value* type = entry.Find("type");
    if (!entry.IsObject() || !type || !type->IsString()) {
      Fail("expected { \"type\": COMPONENT TYPE, fields... }");
      return false;
    }
    const TypeInfo* info = TypeRegistry::Get().Find(type->AsString());
    if (!info) {
      // Extends the place to the "type" key, so the message points at the wrong word and not at
      // the whole entry.
      PlaceScope typeScope(*this, "type");
      Fail("unknown component type \"" + type->AsString() + "\"");
      return false;
    }
    // A type without a create function is abstract: it can be found by name, as overrides do, but
    // not added.
    if (!info->create) {
      PlaceScope typeScope(*this, "type");
      Fail("\"" + info->name + "\" is abstract and cannot be added");
      return false;
    }
    // Checked before adding. An instance already carries its template's components, and this list
    // adds to them; changing one that exists is the job of "overrides".
    if (const TypeInfo* one = SecondOfOne(object, *info)) {
      PlaceScope typeScope(*this, "type");
      Fail("a second " + one->name + " on " + object.Name() + "; an object carries at most one");
      return false;
    }
    Component* component = object.AddComponent(*info);
    if (!component) {
      Fail("\"" + info->name + "\" could not be added");
      return false;
    }
    // The entry holds "type" beside the fields, so it must be skipped. Overrides name the type in
    // their key and pass false, which makes "type" an ordinary field name there.
    if (!ReadFields(*component, *info, entry, true)) return false;
  }
  return true;
}

bool ObjectReader::ReadFields(Component& component, const TypeInfo& type, const Value& fields,
                              bool skipType) {
  if (!fields.IsObject()) {
    Fail(std::string("expected an object of fields, found ") + fields.KindName());
    return false;
  }
  for (const auto& [key, v] : fields.AsObject()) {
    if (skipType && key == "type") continue;
    PlaceScope scope(*this, key);
    fieldValue_ = &v;
    fieldDepth_ = place_.size();
    // "enabled" belongs to the component itself and is handled before the type's fields are
    // searched.
    if (key == "enabled") {
      // The comma order counts: Expected still needs fieldValue_ to say what was found, then it is
      // cleared, and false is the value returned.
      if (!v.IsBool()) return Expected("true or false"), fieldValue_ = nullptr, false;
      component.SetEnabled(v.AsBool());
      fieldValue_ = nullptr;
      continue;
    }
    const FieldInfo* field = type.FindField(key);
    fieldValue_ = nullptr;
    if (!field) {
      Fail("unknown field \"" + key + "\" of " + type.name + "; its fields are " +
           AuthoredFieldNames(type));
      return false;
    }
    if (!field->authored || !field->read) {
      Fail("\"" + key + "\" of " + type.name + " is run-time state, not an authored field");
      return false;
    }
    // Must be set before the field is read, since ResolveLater records it as the owner of any
    // reference the reader queues.
    current_ = &component.Owner();
    // Bounds are tested on the raw value, so one that is out of range never reaches the component.
    // An empty string means it passed.
    if (std::string bounds = CheckFieldBounds(*field, v); !bounds.empty()) {
      Fail("expected " + bounds);
      return false;
    }
    fieldValue_ = &v;
    const bool ok = field->read(component, v, *this);
    fieldValue_ = nullptr;
    if (!Succeeded(ok)) return false;
  }
  return true;
}

bool ObjectReader::ReadOverrides(GameObject& object, const Value& overrides) {
  if (!overrides.IsObject()) {
    Fail(std::string("expected { \"TYPE\" or \"child/path:TYPE\": { fields } }, found ") +
         overrides.KindName());
    return false;
  }
  for (const auto& [key, fields] : overrides.AsObject()) {
    PlaceScope scope(*this, key);
    // Splits at the last colon: "Tray/Cup:Renderer" gives the child path "Tray/Cup" and the type
    // "Renderer". A key without a colon is a type on the instance itself.
    const size_t colon = key.rfind(':');
    const std::string childPath = colon == std::string::npos ? "" : key.substr(0, colon);
    const std::string typeName = colon == std::string::npos ? key : key.substr(colon + 1);
    GameObject* target = childPath.empty() ? &object : object.Find(childPath);
    if (!target) {
      Fail("the template has no child \"" + childPath + "\"");
      return false;
    }
    const TypeInfo* info = TypeRegistry::Get().Find(typeName);
    if (!info) {
      Fail("unknown component type \"" + typeName + "\"");
      return false;
    }
    Component* component = target->GetComponent(*info);
    if (!component) {
      Fail("the template has no " + typeName + " component" +
           (childPath.empty() ? "" : " on \"" + childPath + "\""));
      return false;
    }
    // The component found may be of a type derived from the one named. Its actual type is used so
    // that fields the derived type adds can be overridden too.
    const TypeInfo* actual = component->StaticTypeInfo();
    if (!ReadFields(*component, actual ? *actual : *info, fields, false)) return false;
  }
  return true;
}

}  // namespace diner
