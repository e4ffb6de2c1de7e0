/*
 * Turns a recipe's nodes, meshes and optional texture into the bytes of a binary glTF 2.0 file.
 * WriteGlb walks the nodes and hands their meshes to Writer, which appends raw data to one buffer
 * and collects the JSON text describing it; the indices it returns tie the pieces together. The
 * JSON is assembled last, since it states the final buffer length. The whole model is mirrored in
 * X, which touches positions, normals, node transforms and the order of triangle corners, so these
 * have to change together.
 */
#include "tools/meshes/glb_writer.h"

#include <cstring>
#include <sstream>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace diner::tools {

namespace {

// Floats printed so they read back to the same bits.
std::string Num(float v) {
  std::ostringstream s;
  // The default of six digits would lose bits: 16777216 would print as 1.67772e+07.
  s.precision(9);
  s << v;
  return s.str();
}

// The lists only grow, so an index handed out earlier stays valid.
class Writer {
 public:
  // Appends bytes as a buffer view, 4-byte aligned; returns its index.
  int View(const void* data, size_t size, int target) {
    // Pads before the data, so the padding is not counted in this view's length. After 6 bytes of
    // indices, two zeros follow and the next view starts at 8.
    while (bin_.size() % 4)
      bin_.push_back(0);
    const size_t at = bin_.size();
    bin_.resize(at + size);
    std::memcpy(bin_.data() + at, data, size);
    // A target of 0 leaves the field out, as for the image, which is not vertex or index data.
    views_.push_back("{\"buffer\":0,\"byteOffset\":" + std::to_string(at) +
                     ",\"byteLength\":" + std::to_string(size) +
                     (target ? ",\"target\":" + std::to_string(target) : "") + "}");
    return static_cast<int>(views_.size() - 1);
  }

  int Accessor(const std::vector<float>& data, int components, const char* type,
               bool bounds = false) {
    const int view = View(data.data(), data.size() * 4, 34962);
    std::string a =
        "{\"bufferView\":" + std::to_string(view) +
        ",\"componentType\":5126,\"count\":" + std::to_string(data.size() / components) +
        ",\"type\":\"" + type + "\"";
    // glTF requires bounds for positions, so Mesh asks for them there only. They are taken from
    // the data already mirrored and so match what is stored.
    if (bounds && !data.empty()) {
      std::string lo, hi;
      for (int c = 0; c < components; ++c) {
        float mn = data[c], mx = data[c];
        // Steps through one component of the interleaved values: with 3 components, c = 1 visits
        // 1, 4, 7 and so on.
        for (size_t i = c; i < data.size(); i += components) {
          mn = std::min(mn, data[i]);
          mx = std::max(mx, data[i]);
        }
        lo += (c ? "," : "") + Num(mn);
        hi += (c ? "," : "") + Num(mx);
      }
      a += ",\"min\":[" + lo + "],\"max\":[" + hi + "]";
    }
    accessors_.push_back(a + "}");
    return static_cast<int>(accessors_.size() - 1);
  }

  int Indices(const std::vector<uint32_t>& idx) {
    int view, type;
    // Two bytes an index are enough while the largest is below 65536. The size test comes first
    // because an empty list has no largest element to read; it takes the other branch.
    if (idx.size() && *std::max_element(idx.begin(), idx.end()) < 65536) {
      std::vector<uint16_t> small(idx.begin(), idx.end());
      view = View(small.data(), small.size() * 2, 34963);
      type = 5123;
    } else {
      view = View(idx.data(), idx.size() * 4, 34963);
      type = 5125;
    }
    accessors_.push_back("{\"bufferView\":" + std::to_string(view) +
                         ",\"componentType\":" + std::to_string(type) +
                         ",\"count\":" + std::to_string(idx.size()) + ",\"type\":\"SCALAR\"}");
    return static_cast<int>(accessors_.size() - 1);
  }

  // The positions set the vertex count. Shorter normal, UV or colour lists are filled up with up,
  // zero and white, so all four accessors have equal counts.
  std::string Mesh(const MeshData& m) {
    std::vector<float> pos, nrm, uv, col;
    for (size_t i = 0; i < m.positions.size(); ++i) {
      pos.insert(pos.end(), {-m.positions[i].x, m.positions[i].y, m.positions[i].z});
      const Vector3 n = i < m.normals.size() ? m.normals[i] : Vector3::Up();
      nrm.insert(nrm.end(), {-n.x, n.y, n.z});
      const Vector2 t = i < m.uvs.size() ? m.uvs[i] : Vector2();
      uv.insert(uv.end(), {t.x, t.y});
      const Color c = i < m.colors.size() ? m.colors[i] : Color::White();
      col.insert(col.end(), {c.r, c.g, c.b, c.a});
    }
    std::vector<uint32_t> idx;
    // Mirroring turns triangles inside out, so the last two corners swap: 0, 1, 2 becomes 0, 2, 1.
    // One or two indices left over at the end are dropped.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
      idx.insert(idx.end(), {m.indices[t], m.indices[t + 2], m.indices[t + 1]});
    const int p = Accessor(pos, 3, "VEC3", true), n = Accessor(nrm, 3, "VEC3"),
              u = Accessor(uv, 2, "VEC2"), c = Accessor(col, 4, "VEC4"), i = Indices(idx);
    return "{\"primitives\":[{\"attributes\":{\"POSITION\":" + std::to_string(p) +
           ",\"NORMAL\":" + std::to_string(n) + ",\"TEXCOORD_0\":" + std::to_string(u) +
           ",\"COLOR_0\":" + std::to_string(c) + "},\"indices\":" + std::to_string(i) +
           ",\"material\":0}]}";
  }

  static std::string Join(const std::vector<std::string>& items) {
    std::string s;
    for (size_t i = 0; i < items.size(); ++i)
      s += (i ? "," : "") + items[i];
    return s;
  }

  std::vector<uint8_t> bin_;
  std::vector<std::string> views_, accessors_;
};

// Lowest byte first, as the GLB format wants, whatever the host's order: 0x12345678 is written as
// 78 56 34 12.
void Append32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> WriteGlb(const ModelRecipeResult& model) {
  Writer w;
  std::vector<std::string> nodes, meshes;
  std::vector<std::vector<int>> children(model.nodes.size());
  std::vector<int> roots;
  // Child lists are built before any node is written, so a parent may stand after its children. A
  // negative parent marks a root; any other has to be a valid index into the nodes.
  for (size_t i = 0; i < model.nodes.size(); ++i)
    (model.nodes[i].parent >= 0 ? children[model.nodes[i].parent] : roots)
        .push_back(static_cast<int>(i));
  for (size_t i = 0; i < model.nodes.size(); ++i) {
    const ModelNode& n = model.nodes[i];
    std::string node = "{\"name\":\"" + n.name + "\"";
    const Vector3 p = n.position;
    if (p.SqrLength() > 0)
      node += ",\"translation\":[" + Num(-p.x) + "," + Num(p.y) + "," + Num(p.z) + "]";
    // Under a mirror in X a rotation keeps x and w and flips y and z: a quarter turn about Y, (0,
    // 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
    const Quaternion r = n.rotation;
    if (!(r == Quaternion::Identity()))
      node +=
          ",\"rotation\":[" + Num(r.x) + "," + Num(-r.y) + "," + Num(-r.z) + "," + Num(r.w) + "]";
    // A node without triangles stays as a bare transform. Mesh numbers therefore differ from node
    // numbers: if node 1 is empty, node 2 uses mesh 1.
    if (!n.mesh.indices.empty()) {
      meshes.push_back(w.Mesh(n.mesh));
      node += ",\"mesh\":" + std::to_string(meshes.size() - 1);
    }
    if (!children[i].empty()) {
      std::vector<std::string> c;
      for (int k : children[i])
        c.push_back(std::to_string(k));
      node += ",\"children\":[" + Writer::Join(c) + "]";
    }
    nodes.push_back(node + "}");
  }
  // Two braces stay open here so that the texture reference can still be added inside the inner
  // object; they are closed after the texture block.
  std::string material =
      "{\"name\":\"Model\",\"pbrMetallicRoughness\":{\"baseColorFactor\":[1,1,1,1],"
      "\"metallicFactor\":0,\"roughnessFactor\":1";
  std::string textures;
  if (model.texture) {
    const Image& img = *model.texture;
    std::vector<uint8_t> png;
    // Encodes the PNG in memory: the callback appends the bytes to the vector passed as context,
    // since a plain function pointer cannot capture it.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
          auto* out = static_cast<std::vector<uint8_t>*>(ctx);
          out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &png, img.width, img.height, 4, img.rgba.data(), img.width * 4);
    const int view = w.View(png.data(), png.size(), 0);
    material += ",\"baseColorTexture\":{\"index\":0}";
    textures = ",\"images\":[{\"bufferView\":" + std::to_string(view) +
               ",\"mimeType\":\"image/png\"}],\"samplers\":[{\"magFilter\":9728,"
               "\"minFilter\":9728}],\"textures\":[{\"source\":0,\"sampler\":0}]";
  }
  material += "}}";
  // Padded before the JSON is built, so the length stated there equals the chunk's. No view may be
  // added after this point.
  while (w.bin_.size() % 4)
    w.bin_.push_back(0);
  std::vector<std::string> rootText;
  for (int r : roots)
    rootText.push_back(std::to_string(r));
  std::string json =
      "{\"asset\":{\"version\":\"2.0\",\"generator\":\"tools/meshes\"},"
      "\"scene\":0,\"scenes\":[{\"nodes\":[" +
      Writer::Join(rootText) + "]}],\"nodes\":[" + Writer::Join(nodes) + "],\"meshes\":[" +
      Writer::Join(meshes) + "],\"materials\":[" + material + "]" + textures + ",\"accessors\":[" +
      Writer::Join(w.accessors_) + "],\"bufferViews\":[" + Writer::Join(w.views_) +
      "],\"buffers\":[{\"byteLength\":" + std::to_string(w.bin_.size()) + "}]}";
  // Chunks end on a multiple of 4 bytes; spaces are used because JSON allows them at the end,
  // unlike zeros.
  while (json.size() % 4)
    json.push_back(' ');
  std::vector<uint8_t> out;
  out.insert(out.end(), {'g', 'l', 'T', 'F'});
  Append32(out, 2);
  // The file header takes 12 bytes and each chunk header 8: with 100 bytes of JSON and 40 of data
  // the total is 168.
  Append32(out, static_cast<uint32_t>(12 + 8 + json.size() + 8 + w.bin_.size()));
  Append32(out, static_cast<uint32_t>(json.size()));
  out.insert(out.end(), {'J', 'S', 'O', 'N'});
  out.insert(out.end(), json.begin(), json.end());
  Append32(out, static_cast<uint32_t>(w.bin_.size()));
  out.insert(out.end(), {'B', 'I', 'N', 0});
  out.insert(out.end(), w.bin_.begin(), w.bin_.end());
  return out;
}

}  // namespace diner::tools
