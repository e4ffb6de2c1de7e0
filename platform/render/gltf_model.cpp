/*
 * Turns the bytes of a binary glTF file into a Model: a flat list of parts with parent indices,
 * plus at most one texture. LoadGlb reads the file and passes it to ReadGlb, which checks the
 * header and buffer views, lets tinygltf parse and then has Reader walk the node tree. Reader
 * converts to the game's axes and winding as it copies, so nothing later has to. A failure at any
 * of these steps gives a null model and an error that starts with the file's name. Merged relies
 * on the order Reader writes parts in, a parent before its children.
 */
#include "platform/render/gltf_model.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/render/detail/tiny_gltf.h"

namespace diner {

namespace {

// glTF is right-handed with counter-clockwise fronts; the game is left-handed with clockwise
// fronts: mirror X and give each triangle the other winding.
Vector3 ToGame(const std::vector<double>& v, size_t at = 0) {
  // (1, 2, 3) becomes (-1, 2, 3). The vector must hold at least at + 3 values; AddNode checks for
  // exactly three before calling.
  return {-static_cast<float>(v[at]), static_cast<float>(v[at + 1]), static_cast<float>(v[at + 2])};
}

// Converts one parsed file and serves for one Read, since the visited nodes and the chosen texture
// stay in its fields. It keeps a reference to the parsed model and a view of the file name, so
// both must outlive it.
class Reader {
 public:
  Reader(const tinygltf::Model& gltf, std::string_view file) : gltf_(gltf), file_(file) {}

  // On failure `out` may already hold some parts, so the caller has to discard it, as ReadGlb
  // does.
  bool Read(Model& out) {
    std::vector<int> roots;
    if (!gltf_.scenes.empty()) {
      // tinygltf leaves defaultScene at -1 when the file names none; the first scene is used then.
      const int scene = gltf_.defaultScene >= 0 ? gltf_.defaultScene : 0;
      if (scene >= static_cast<int>(gltf_.scenes.size()))
        return Fail("the default scene is missing");
      roots = gltf_.scenes[scene].nodes;
    } else {
      // Without a scene, the roots are the nodes that no other node lists as a child. With nodes
      // 0, 1 and 2, where 0 has child 1, the roots are 0 and 2. Child numbers out of range are
      // passed over here and reported by AddNode if it reaches them.
      std::vector<bool> child(gltf_.nodes.size());
      for (const auto& n : gltf_.nodes)
        for (int c : n.children)
          if (c >= 0 && c < static_cast<int>(child.size())) child[c] = true;
      for (size_t i = 0; i < child.size(); ++i)
        if (!child[i]) roots.push_back(static_cast<int>(i));
    }
    for (int r : roots)
      if (!AddNode(out, r, -1)) return false;
    // Also catches a file without scenes whose nodes form nothing but loops, which leaves no root
    // to start from.
    if (out.parts.empty()) return Fail("holds no node");
    out.baseColorTexture = texture_;
    return true;
  }

  const std::string& Error() const { return error_; }

 private:
  // Returns false so that a check can record its message and leave in one statement; callers pass
  // that false up to Read.
  bool Fail(std::string what) {
    error_ = std::string(file_) + ": " + what;
    return false;
  }

  // Adds the node and then its children, depth first. `parent` is an index into out.parts, not a
  // glTF node number, and is -1 for a root.
  bool AddNode(Model& out, int index, int parent) {
    if (index < 0 || index >= static_cast<int>(gltf_.nodes.size()))
      return Fail("node " + std::to_string(index) + " is out of range");
    // In glTF a node has one parent at most. Refusing a second visit also ends the recursion when
    // a node is its own descendant.
    if (!visited_.insert(index).second)
      return Fail("node " + std::to_string(index) + " is reached twice");
    const tinygltf::Node& node = gltf_.nodes[index];
    if (!node.matrix.empty())
      return Fail("node \"" + node.name +
                  "\" is placed by a matrix; export it with translation, "
                  "rotation and scale");
    ModelPart part;
    // A nameless node 4 is called "node4", so it can still be asked for by name.
    part.name = node.name.empty() ? "node" + std::to_string(index) : node.name;
    part.parent = parent;
    if (node.translation.size() == 3) part.position = ToGame(node.translation);
    // glTF stores x, y, z, w. Mirroring X keeps x and w and negates y and z: a quarter turn about
    // Y that took +Z to +X, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707) and takes +Z to
    // -X, the mirror image of the same turn.
    if (node.rotation.size() == 4)
      part.rotation =
          Quaternion(static_cast<float>(node.rotation[0]), -static_cast<float>(node.rotation[1]),
                     -static_cast<float>(node.rotation[2]), static_cast<float>(node.rotation[3]))
              .Normalized();
    // Scale needs no sign change, because scaling along the axes gives the same result before or
    // after mirroring X.
    if (node.scale.size() == 3)
      part.scale = {static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                    static_cast<float>(node.scale[2])};
    // A node without a mesh still becomes a part, with empty lists, because its children need its
    // position, rotation and scale.
    if (node.mesh >= 0) {
      if (node.mesh >= static_cast<int>(gltf_.meshes.size()))
        return Fail("node \"" + part.name + "\" names mesh " + std::to_string(node.mesh) +
                    ", which is out of range");
      for (const auto& prim : gltf_.meshes[node.mesh].primitives)
        if (!AddPrimitive(part.mesh, prim, part.name)) return false;
    }
    // The index is taken before the push, when it equals the slot the part is about to fill. The
    // parent thus sits at a lower index than its children, which Merged depends on.
    const int self = static_cast<int>(out.parts.size());
    out.parts.push_back(std::move(part));
    for (int c : node.children)
      if (!AddNode(out, c, self)) return false;
    return true;
  }

  // The bytes of accessor `index` as `count` elements of `components` floats each (normalised
  // integers are scaled to 0..1).
  bool Floats(int index, int components, std::vector<float>& out, const std::string& what) {
    const tinygltf::Accessor* a = nullptr;
    const uint8_t* base = nullptr;
    size_t stride = 0;
    if (!Locate(index, components, a, base, stride, what)) return false;
    out.resize(a->count * components);
    for (size_t i = 0; i < a->count; ++i)
      for (int c = 0; c < components; ++c) {
        // Attributes may be interleaved: with a position and a normal packed together the stride
        // is 24, so element 2 starts at byte 48 although its own three floats take 12.
        const uint8_t* p = base + i * stride;
        float v = 0;
        switch (a->componentType) {
          case TINYGLTF_COMPONENT_TYPE_FLOAT:
            // Copied byte by byte, since nothing here ensures that the address is aligned for a
            // float.
            std::memcpy(&v, p + c * 4, 4);
            break;
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            // 255 becomes 1 and 51 becomes 0.2.
            v = p[c] / 255.0f;
            break;
          case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t s;
            std::memcpy(&s, p + c * 2, 2);
            v = s / 65535.0f;
            break;
          }
          default:
            return Fail(what + " has a component type the game does not read");
        }
        out[i * components + c] = v;
      }
    return true;
  }

  // Finds an accessor's bytes and checks that every element lies inside its buffer.
  bool Locate(int index, int components, const tinygltf::Accessor*& a, const uint8_t*& base,
              size_t& stride, const std::string& what) {
    if (index < 0 || index >= static_cast<int>(gltf_.accessors.size()))
      return Fail(what + " names accessor " + std::to_string(index) + ", which is out of range");
    a = &gltf_.accessors[index];
    // A sparse accessor keeps replacement values outside its buffer view, so reading the view
    // alone would give wrong numbers.
    if (a->sparse.isSparse)
      return Fail(what + " is a sparse accessor, which the game does not read");
    if (tinygltf::GetNumComponentsInType(a->type) != components)
      return Fail(what + " has " + std::to_string(tinygltf::GetNumComponentsInType(a->type)) +
                  " components, " + std::to_string(components) + " expected");
    const int size = tinygltf::GetComponentSizeInBytes(a->componentType);
    if (size <= 0) return Fail(what + " has an unknown component type");
    if (a->bufferView < 0 || a->bufferView >= static_cast<int>(gltf_.bufferViews.size()))
      return Fail(what + " names no buffer view");
    const tinygltf::BufferView& view = gltf_.bufferViews[a->bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(gltf_.buffers.size()))
      return Fail(what + ": buffer view " + std::to_string(a->bufferView) + " names no buffer");
    const std::vector<unsigned char>& buffer = gltf_.buffers[view.buffer].data;
    const size_t element = static_cast<size_t>(size) * components;
    // A stride of 0 in the file means tightly packed elements: three 4-byte floats then step by
    // 12.
    stride = view.byteStride ? view.byteStride : element;
    // The length is compared with what is left after the offset, because adding the two could
    // overflow. The first test keeps the subtraction from wrapping.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
      return Fail(what + ": buffer view " + std::to_string(a->bufferView) +
                  " reaches past the end of its buffer");
    // With a view of 100 bytes, offset 4, elements of 12 and stride 16, (100 - 4 - 12) / 16 is 5,
    // so up to 6 elements pass; the sixth ends at byte 96. Testing the stride before dividing
    // rules out a zero divisor. If less than one element is left the subtraction wraps to a huge
    // number, and the last test catches that case.
    if (a->count > 0 && (a->byteOffset > view.byteLength || stride < element ||
                         (a->count - 1) > (view.byteLength - a->byteOffset - element) / stride ||
                         view.byteLength - a->byteOffset < element))
      return Fail(what + " reaches past the end of its buffer view");
    base = buffer.data() + view.byteOffset + a->byteOffset;
    return true;
  }

  // Widens 8-, 16- and 32-bit indices to 32 bits and refuses one that is not below `vertices`.
  bool Indices(int index, size_t vertices, std::vector<uint32_t>& out, const std::string& what) {
    const tinygltf::Accessor* a = nullptr;
    const uint8_t* base = nullptr;
    size_t stride = 0;
    if (!Locate(index, 1, a, base, stride, what)) return false;
    out.resize(a->count);
    for (size_t i = 0; i < a->count; ++i) {
      const uint8_t* p = base + i * stride;
      uint32_t v = 0;
      switch (a->componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          v = p[0];
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          uint16_t s;
          std::memcpy(&s, p, 2);
          v = s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
          std::memcpy(&v, p, 4);
          break;
        default:
          return Fail(what + " are not unsigned integers");
      }
      // ComputeNormals looks positions up by these numbers without a further check, so a bad one
      // has to stop here.
      if (v >= vertices)
        return Fail(what + ": index " + std::to_string(v) + " is past the last vertex");
      out[i] = v;
    }
    return true;
  }

  // Appends one primitive to the part's mesh, so a node's primitives end up in shared lists.
  // Everything is read and checked before the mesh is touched, and a failure leaves it as it was.
  bool AddPrimitive(MeshData& mesh, const tinygltf::Primitive& prim, const std::string& part) {
    const std::string what = "part \"" + part + "\"";
    // tinygltf uses -1 for a mode that was not set; glTF's default is triangles.
    if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1)
      return Fail(what + " is not made of triangles");
    auto attr = [&](const char* name) {
      auto it = prim.attributes.find(name);
      return it == prim.attributes.end() ? -1 : it->second;
    };
    if (attr("POSITION") < 0) return Fail(what + " has no positions");
    std::vector<float> pos, nrm, uv, col;
    if (!Floats(attr("POSITION"), 3, pos, what + " positions")) return false;
    const size_t n = pos.size() / 3;
    if (attr("NORMAL") >= 0 && !Floats(attr("NORMAL"), 3, nrm, what + " normals")) return false;
    if (attr("TEXCOORD_0") >= 0 && !Floats(attr("TEXCOORD_0"), 2, uv, what + " UVs")) return false;
    if (const int c = attr("COLOR_0"); c >= 0) {
      // Colours may come as RGB or RGBA. Another component count, or an accessor out of range, is
      // passed on as 4 so that Locate refuses it with its own message.
      const int comps = c < static_cast<int>(gltf_.accessors.size())
                            ? tinygltf::GetNumComponentsInType(gltf_.accessors[c].type)
                            : 4;
      if (!Floats(c, comps == 3 ? 3 : 4, col, what + " colours")) return false;
    }
    // 24 vertices need 72 normal values, 48 UV values and either 72 or 96 colour values. The loop
    // below indexes these lists by vertex and relies on that.
    if ((!nrm.empty() && nrm.size() != n * 3) || (!uv.empty() && uv.size() != n * 2) ||
        (!col.empty() && col.size() != n * 3 && col.size() != n * 4))
      return Fail(what + " has attributes of different lengths");

    // The material's colour is multiplied into the vertex colours, so primitives with different
    // colours can share the single material that ModelFiles makes for a model.
    Color factor = Color::White();
    if (prim.material >= 0) {
      if (prim.material >= static_cast<int>(gltf_.materials.size()))
        return Fail(what + " names material " + std::to_string(prim.material) +
                    ", which is out of range");
      const auto& pbr = gltf_.materials[prim.material].pbrMetallicRoughness;
      if (pbr.baseColorFactor.size() == 4)
        factor = {
            static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
            static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])};
      if (pbr.baseColorTexture.index >= 0 && !UseTexture(pbr.baseColorTexture, what)) return false;
    }

    std::vector<uint32_t> idx;
    if (prim.indices >= 0) {
      if (!Indices(prim.indices, n, idx, what + " indices")) return false;
    } else {
      // Without indices each three vertices in a row form a triangle: 0 1 2, then 3 4 5.
      idx.resize(n);
      for (size_t i = 0; i < n; ++i)
        idx[i] = static_cast<uint32_t>(i);
    }
    if (idx.size() % 3) return Fail(what + ": the index count is not a multiple of 3");

    // Parts mixing meshes with and without normals or UVs keep every list one per vertex.
    const size_t first = mesh.positions.size();
    const bool hadNormals = first == 0 || !mesh.normals.empty();
    for (size_t i = 0; i < n; ++i) {
      // The same X mirror as in ToGame; the normals below get it too, or they would point away
      // from their faces.
      mesh.positions.push_back({-pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2]});
      if (!nrm.empty()) {
        mesh.normals.push_back(Vector3(-nrm[i * 3], nrm[i * 3 + 1], nrm[i * 3 + 2]).Normalized());
      }
      // glTF's v runs down from the image's top row, the game's up from its bottom row.
      mesh.uvs.push_back(uv.empty() ? Vector2() : Vector2(uv[i * 2], 1 - uv[i * 2 + 1]));
      Color c = factor;
      if (!col.empty()) {
        // Values per vertex: 72 / 24 is 3 and 96 / 24 is 4. With 3, alpha comes from the material
        // alone.
        const size_t k = col.size() / n;
        c = {c.r * col[i * k], c.g * col[i * k + 1], c.b * col[i * k + 2],
             k == 4 ? c.a * col[i * k + 3] : c.a};
      }
      mesh.colors.push_back(c);
    }
    // Taking corners 0, 2, 1 reverses the winding, and `first` moves the indices past the vertices
    // already there: after 24 earlier vertices, the triangle 0 1 2 is stored as 24 26 25.
    for (size_t t = 0; t < idx.size(); t += 3)
      for (size_t k : {size_t{0}, size_t{2}, size_t{1}})
        mesh.indices.push_back(static_cast<uint32_t>(first) + idx[t + k]);
    // Recomputes the normals of the whole mesh so far, replacing those that earlier primitives
    // brought, which keeps one normal for each vertex.
    if (nrm.empty() || !hadNormals) ComputeNormals(mesh);
    return true;
  }

  // Area-weighted vertex normals for meshes exported without them.
  static void ComputeNormals(MeshData& mesh) {
    mesh.normals.assign(mesh.positions.size(), Vector3());
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      const Vector3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                    c = mesh.positions[mesh.indices[t + 2]];
      // The cross product's length is twice the triangle's area, so adding it unnormalised lets
      // large faces count for more.
      const Vector3 face = Cross(b - a, c - a);
      for (int k = 0; k < 3; ++k)
        mesh.normals[mesh.indices[t + k]] += face;
    }
    // A vertex that no triangle uses, or whose faces cancel out, has a sum near zero with no
    // direction to normalise; it gets Up.
    for (Vector3& v : mesh.normals)
      v = v.Length() > kEpsilon ? v.Normalized() : Vector3::Up();
  }

  // Takes the texture on first use and accepts further uses of the same index. The caller has made
  // sure that info.index is not negative.
  bool UseTexture(const tinygltf::TextureInfo& info, const std::string& what) {
    if (info.texCoord != 0) return Fail(what + " reads its texture through a second UV set");
    if (info.index >= static_cast<int>(gltf_.textures.size()))
      return Fail(what + " names texture " + std::to_string(info.index) + ", which is missing");
    if (textureIndex_ >= 0) {
      if (textureIndex_ == info.index) return true;
      return Fail("has more than one base-colour texture; the game draws one a model");
    }
    const tinygltf::Texture& tex = gltf_.textures[info.index];
    if (tex.source < 0 || tex.source >= static_cast<int>(gltf_.images.size()))
      return Fail("texture " + std::to_string(info.index) + " names no image");
    const tinygltf::Image& img = gltf_.images[tex.source];
    if (img.image.empty() || img.width <= 0 || img.height <= 0)
      return Fail("texture " + std::to_string(info.index) + ": image " +
                  std::to_string(tex.source) + " is missing (not embedded in the file)");
    // The pixel count is multiplied as size_t, so large sides do not overflow int; a 64 x 64 image
    // must hold 16384 bytes.
    if (img.component != 4 || img.bits != 8 ||
        img.image.size() != static_cast<size_t>(img.width) * img.height * 4)
      return Fail("texture " + std::to_string(info.index) + " is not 8-bit colour");
    auto t = std::make_shared<Texture>();
    t->width = img.width;
    t->height = img.height;
    // The pixels are copied because the parsed file is a local of ReadGlb and goes away when that
    // returns.
    t->pixels = img.image;
    if (tex.sampler >= 0 && tex.sampler < static_cast<int>(gltf_.samplers.size()) &&
        gltf_.samplers[tex.sampler].magFilter == TINYGLTF_TEXTURE_FILTER_LINEAR)
      t->filter = FilterMode::Bilinear;
    texture_ = std::move(t);
    textureIndex_ = info.index;
    return true;
  }

  const tinygltf::Model& gltf_;
  std::string_view file_;
  std::string error_;
  // Node numbers already added, for finding loops and shared nodes.
  std::set<int> visited_;
  std::shared_ptr<Texture> texture_;
  // glTF index of the texture held in texture_, or -1 while none has been taken.
  int textureIndex_ = -1;
};

// The reader decodes embedded images before it checks their buffer views against their
// buffers, so every view is checked here first: inside its buffer as declared, and the binary
// chunk's buffer inside the chunk. "" when they all are (or the JSON does not parse, which the
// reader then reports).
std::string CheckBufferViews(const uint8_t* data, size_t size, uint32_t jsonLength) {
  // The JSON starts at byte 20, after a 12-byte file header and an 8-byte chunk header. The caller
  // must have checked that jsonLength bytes follow. The final false asks for a discarded value
  // instead of an exception on bad JSON.
  const auto json = nlohmann::json::parse(data + 20, data + 20 + jsonLength, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return "";
  uint64_t binLength = 0;
  const size_t bin = 20 + static_cast<size_t>(jsonLength);
  // With a JSON chunk of 300 bytes the next chunk's header is at 320. In a file of 1000 bytes at
  // most 672 can follow that header, and a larger stated length is cut down to that.
  if (size >= bin + 8) {
    uint32_t n = 0;
    std::memcpy(&n, data + bin, 4);
    binLength = std::min<uint64_t>(n, size - bin - 8);
  }
  // An absent key is fine and leaves `out` at the caller's 0; a negative number, a fraction or a
  // string makes it return false.
  auto number = [](const nlohmann::json& o, const char* key, uint64_t& out) {
    if (!o.contains(key)) return true;
    if (!o[key].is_number_unsigned()) return false;
    out = o[key].get<uint64_t>();
    return true;
  };
  std::vector<uint64_t> lengths;
  if (json.contains("buffers") && json["buffers"].is_array())
    for (const auto& b : json["buffers"]) {
      uint64_t length = 0;
      if (!b.is_object() || !number(b, "byteLength", length)) return "a buffer has no length";
      // The first buffer without a file name is the binary chunk.
      if (lengths.empty() && !b.contains("uri")) length = std::min(length, binLength);
      lengths.push_back(length);
    }
  size_t views = 0;
  if (json.contains("bufferViews") && json["bufferViews"].is_array())
    for (const auto& v : json["bufferViews"]) {
      uint64_t buffer = 0, offset = 0, length = 0;
      if (!v.is_object() || !number(v, "buffer", buffer) || !number(v, "byteOffset", offset) ||
          !number(v, "byteLength", length))
        return "buffer view " + std::to_string(views) + " is malformed";
      // Since lengths[0] may have been cut to the real chunk, this also catches views that fit the
      // declared buffer but not the bytes present.
      if (buffer >= lengths.size() || offset > lengths[buffer] || length > lengths[buffer] - offset)
        return "buffer view " + std::to_string(views) + " reaches past the end of its buffer";
      ++views;
    }
  if (json.contains("images") && json["images"].is_array())
    for (const auto& img : json["images"]) {
      uint64_t view = 0;
      // By now `views` is the number of buffer views, so the valid numbers end at views - 1.
      if (img.is_object() && img.contains("bufferView") &&
          (!number(img, "bufferView", view) || view >= views))
        return "an image names a buffer view that is missing";
    }
  return "";
}

}  // namespace

// When several parts share a name the first in the list is returned. The pointer leads into
// `parts` and holds as long as that list is left alone.
const ModelPart* Model::Find(std::string_view name) const {
  for (const ModelPart& p : parts)
    if (p.name == name) return &p;
  return nullptr;
}

// Bakes each part's placement into its vertices and joins the parts into one mesh in the model's
// frame, filling in a zero UV or white where a part has none.
MeshData Model::Merged() const {
  MeshData out;
  size_t vertices = 0, indices = 0;  // sized once: a merged model is kept as long as it is drawn
  for (const ModelPart& p : parts) {
    vertices += p.mesh.positions.size();
    indices += p.mesh.indices.size();
  }
  out.positions.reserve(vertices);
  out.normals.reserve(vertices);
  out.uvs.reserve(vertices);
  out.colors.reserve(vertices);
  out.indices.reserve(indices);
  std::vector<Matrix4x4> world(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const ModelPart& p = parts[i];
    const Matrix4x4 local = Matrix4x4::TRS(p.position, p.rotation, p.scale);
    // world[p.parent] is already computed because parents come first in `parts`. With a parent at
    // (1, 0, 0) and its child at (0, 2, 0), both unrotated and unscaled, the child's origin lands
    // at (1, 2, 0).
    world[i] = p.parent >= 0 ? world[p.parent] * local : local;
    const uint32_t first = static_cast<uint32_t>(out.positions.size());
    for (size_t v = 0; v < p.mesh.positions.size(); ++v) {
      out.positions.push_back(world[i].MultiplyPoint3x4(p.mesh.positions[v]));
      if (v < p.mesh.normals.size())
        out.normals.push_back(world[i].MultiplyVector(p.mesh.normals[v]).Normalized());
      out.uvs.push_back(v < p.mesh.uvs.size() ? p.mesh.uvs[v] : Vector2());
      out.colors.push_back(v < p.mesh.colors.size() ? p.mesh.colors[v] : Color::White());
    }
    for (uint32_t idx : p.mesh.indices)
      out.indices.push_back(first + idx);
  }
  // If some part lacked normals the list no longer lines up with the positions, so it is dropped
  // whole. Swapping with an empty vector also frees the reserved memory, which clear() would keep.
  if (out.normals.size() != out.positions.size()) std::vector<Vector3>().swap(out.normals);
  return out;
}

std::unique_ptr<Model> ReadGlb(const uint8_t* data, size_t size, std::string_view fileName,
                               std::string& error) {
  // The reader trusts the header's lengths further than it should; check them first.
  if (size < 20) {
    error = std::string(fileName) + ": truncated (" + std::to_string(size) + " bytes)";
    return nullptr;
  }
  // From here on at least 20 bytes exist, which covers the magic and the three numbers read below.
  if (std::memcmp(data, "glTF", 4) != 0) {
    error = std::string(fileName) + ": not a glTF binary file (wrong magic)";
    return nullptr;
  }
  uint32_t version = 0, length = 0, chunk = 0;
  std::memcpy(&version, data + 4, 4);
  std::memcpy(&length, data + 8, 4);
  std::memcpy(&chunk, data + 12, 4);
  if (version != 2) {
    error = std::string(fileName) + ": glTF version " + std::to_string(version) +
            ", only version 2 is read";
    return nullptr;
  }
  // size - 20 cannot wrap after the first check. Passing this test is what lets CheckBufferViews
  // read `chunk` bytes from offset 20.
  if (length > size || chunk > size - 20) {
    error = std::string(fileName) + ": truncated (" + std::to_string(size) + " of " +
            std::to_string(length) + " bytes)";
    return nullptr;
  }
  if (const std::string bad = CheckBufferViews(data, size, chunk); !bad.empty()) {
    error = std::string(fileName) + ": " + bad;
    return nullptr;
  }
  tinygltf::TinyGLTF loader;
  tinygltf::Model gltf;
  std::string err, warn;
  if (!loader.LoadBinaryFromMemory(&gltf, &err, &warn, data, static_cast<unsigned>(size), "")) {
    // Trims line ends and spaces from the end of tinygltf's message, so the error does not finish
    // with a blank line.
    while (!err.empty() && (err.back() == '\n' || err.back() == ' '))
      err.pop_back();
    error = std::string(fileName) + ": " + (err.empty() ? "cannot be read" : err);
    return nullptr;
  }
  auto model = std::make_unique<Model>();
  Reader reader(gltf, fileName);
  if (!reader.Read(*model)) {
    error = reader.Error();
    return nullptr;
  }
  return model;
}

std::unique_ptr<Model> LoadGlb(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    error = path + ": cannot be opened";
    return nullptr;
  }
  // One sized read: a byte at a time through the stream was a third of the scene's load.
  const std::streamoff size = std::max<std::streamoff>(0, in.tellg());
  // The stream was opened at its end, so tellg gave the file's size. An empty file gives an empty
  // vector, which ReadGlb reports as truncated.
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  // Back to the start, or the read would begin at the end and get nothing.
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    error = path + ": cannot be read";
    return nullptr;
  }
  return ReadGlb(bytes.data(), bytes.size(), path, error);
}

}  // namespace diner
