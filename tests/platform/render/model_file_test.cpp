/*
 * Checks the .glb reader on files built in memory, then the built meshes on disk, then the way the
 * asset store names and keeps meshes. Glb packs a JSON text and a binary chunk into one file,
 * TriangleJson and TriangleBin supply contents that fit each other, and Read hands the bytes over
 * under a fixed name that the error checks search for. The tests over built meshes need the
 * generated folder to be filled beforehand. The asset tests run in a fixture that points
 * DINER_CONTENT_DIR at a temporary folder before a RenderWorld is made.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/paths.h"
#include "platform/render/gltf_model.h"
#include "platform/render/material.h"
#include "tests/platform/render/render_fixture.h"

namespace diner {
namespace {

// Writes the low byte first, as the .glb format wants, whatever the byte order of the machine:
// Put32(out, 2) appends 2, 0, 0, 0.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A .glb of the given JSON and binary chunk.
std::vector<uint8_t> Glb(std::string json, std::vector<uint8_t> bin) {
  // Chunks in a .glb end on a multiple of 4 bytes. JSON is padded with spaces, which a parser
  // skips: the 6 bytes of "{nodes" get two.
  while (json.size() % 4)
    json.push_back(' ');
  // Binary data is padded with zeros instead. The triangle's 36 bytes need none, and an empty
  // chunk stays empty, so it is left out below.
  while (bin.size() % 4)
    bin.push_back(0);
  std::vector<uint8_t> out = {'g', 'l', 'T', 'F'};
  Put32(out, 2);
  // The length covers the whole file: 12 bytes of header, 8 of chunk header and the JSON, then 8
  // more and the binary data if there is some. With 400 bytes of JSON and the triangle that is 12
  // + 8 + 400 + 8 + 36 = 464. Both sizes are taken after the padding.
  Put32(out, static_cast<uint32_t>(12 + 8 + json.size() + (bin.empty() ? 0 : 8 + bin.size())));
  Put32(out, static_cast<uint32_t>(json.size()));
  out.insert(out.end(), {'J', 'S', 'O', 'N'});
  out.insert(out.end(), json.begin(), json.end());
  if (!bin.empty()) {
    Put32(out, static_cast<uint32_t>(bin.size()));
    // The tag is four bytes long, so the three letters are filled up with a zero.
    out.insert(out.end(), {'B', 'I', 'N', 0});
    out.insert(out.end(), bin.begin(), bin.end());
  }
  return out;
}

// One triangle facing +Z in glTF's right-handed space (counter-clockwise seen from +Z).
std::vector<uint8_t> TriangleBin() {
  // Three corners of three 4-byte floats make 36 bytes, the length TriangleJson gives for the view
  // and the buffer. A change here needs the same change there.
  const float p[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  std::vector<uint8_t> bin(sizeof p);
  std::memcpy(bin.data(), p, sizeof p);
  return bin;
}

// The arguments are pasted as raw text into JSON objects, so a test can spoil one spot and leave
// the rest valid. `accessor` and `view` replace the default fields; `extra` and `primitive` follow
// fields already written, so they must begin with a comma.
std::string TriangleJson(const std::string& accessor = R"("count":3)",
                         const std::string& view = R"("byteLength":36)",
                         const std::string& extra = "", const std::string& primitive = "") {
  return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
    "nodes":[{"name":"Tri","mesh":0}],
    "meshes":[{"primitives":[{"attributes":{"POSITION":0})" +
         primitive + R"(}]}],
    "accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3",)" +
         accessor + R"(}],
    "bufferViews":[{"buffer":0,)" +
         view + R"(}],
    "buffers":[{"byteLength":36}])" +
         extra + "}";
}

// No file of this name is written; it is there for the messages to carry.
std::unique_ptr<Model> Read(const std::vector<uint8_t>& bytes, std::string& error) {
  return ReadGlb(bytes.data(), bytes.size(), "meshes/Test.glb", error);
}

TEST(ModelFileTest, ReadsATriangleIntoTheGamesSpaceWithItsFrontKept) {
  std::string error;
  auto model = Read(Glb(TriangleJson(), TriangleBin()), error);
  ASSERT_TRUE(model) << error;
  ASSERT_EQ(model->parts.size(), 1u);
  const MeshData& m = model->parts[0].mesh;
  ASSERT_EQ(m.indices.size(), 3u);
  // Corner 1 is (1, 0, 0) in the file.
  EXPECT_FLOAT_EQ(m.positions[1].x, -1);  // X is mirrored
  // Normals made from the faces point to the front, and the winding is the game's
  // (clockwise seen from the front, as the primitives are built).
  const Vector3 a = m.positions[m.indices[0]], b = m.positions[m.indices[1]],
                c = m.positions[m.indices[2]];
  // Mirroring X alone would leave the corners (0, 0, 0), (-1, 0, 0), (0, 1, 0) in that order, and
  // their cross product points to -Z, against the normal. The product is above 0 only when the
  // reader also turns the order of the corners round.
  EXPECT_GT(Dot(Cross(b - a, c - a), m.normals[0]), 0);
  EXPECT_GT(m.normals[0].z, 0.99f);
}

TEST(ModelFileTest, RefusesBrokenFilesNamingTheFile) {
  const std::vector<uint8_t> good = Glb(TriangleJson(), TriangleBin());
  std::vector<uint8_t> wrongMagic = good;
  // Byte 3 is the 'F' of "glTF"; the lengths and chunks stay right, so the magic is the one thing
  // to complain about.
  wrongMagic[3] = 'X';
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* says;
  };
  // Ten bytes stop short of the 12-byte header. A count of 30 wants 30 x 12 = 360 bytes from a
  // 36-byte view, and a view of 36 bytes at offset 32 ends at 68 in a 36-byte buffer. Texture
  // index 3 points into a file that lists no textures, while face.png is listed but not supplied.
  // Mode 1 is glTF's number for lines. For text that is no JSON just the file name is looked for,
  // not the wording.
  const std::vector<Case> cases = {
      {"truncated header", {good.begin(), good.begin() + 10}, "truncated"},
      {"truncated body", {good.begin(), good.begin() + good.size() / 2}, "truncated"},
      {"wrong magic", wrongMagic, "wrong magic"},
      {"accessor past its view", Glb(TriangleJson(R"("count":30)"), TriangleBin()), "past the end"},
      {"view past its buffer",
       Glb(TriangleJson(R"("count":3)", R"("byteLength":36,"byteOffset":32)"), TriangleBin()),
       "past the end"},
      {"missing texture",
       Glb(TriangleJson(R"("count":3)", R"("byteLength":36)",
                        R"(,"materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}],
                           "textures":[{"source":0}],"images":[{"uri":"face.png"}])",
                        R"(,"material":0)"),
           TriangleBin()),
       "missing"},
      {"texture out of range",
       Glb(TriangleJson(
               R"("count":3)", R"("byteLength":36)",
               R"(,"materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":3}}}])",
               R"(,"material":0)"),
           TriangleBin()),
       "missing"},
      {"lines",
       Glb(TriangleJson(R"("count":3)", R"("byteLength":36)", "", R"(,"mode":1)"), TriangleBin()),
       "not made of triangles"},
      {"not JSON", Glb("{nodes", {}), "meshes/Test.glb"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a message left from the one before cannot satisfy the
    // searches.
    std::string error;
    EXPECT_FALSE(Read(c.bytes, error)) << c.what;
    EXPECT_NE(error.find("meshes/Test.glb"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
  }
}

// Every mesh our tool builds: triangles with area, unit normals on every vertex facing the
// side the triangle's winding says, UVs inside the texture.
TEST(ModelFileTest, EveryBuiltMeshHasSoundTrianglesAndNormals) {
  const auto dir = std::filesystem::path(GeneratedDir()) / "meshes";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".glb") continue;
    ++files;
    std::string error;
    auto model = LoadGlb(entry.path().string(), error);
    ASSERT_TRUE(model) << error;
    const std::string name = entry.path().stem().string();
    for (const ModelPart& part : model->parts) {
      const MeshData& m = part.mesh;
      // Compared first because the loop over triangles looks up normals with the indices of
      // positions. A failed ASSERT ends the whole test, so the files after it go unchecked in that
      // run.
      ASSERT_EQ(m.normals.size(), m.positions.size()) << name << "#" << part.name;
      for (const Vector3& n : m.normals)
        ASSERT_NEAR(n.Length(), 1, 1e-3f) << name << "#" << part.name;
      // A part without UVs passes, as there is nothing to loop over.
      for (const Vector2& uv : m.uvs)
        ASSERT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << name << "#" << part.name;
      // The bound keeps t + 2 inside the list; one or two indices left over at the end are not
      // looked at.
      for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                      c = m.positions[m.indices[t + 2]];
        const Vector3 face = Cross(b - a, c - a);
        // The length of the cross product is twice the triangle's area, so a triangle with two
        // equal corners gives 0 and fails.
        ASSERT_GT(face.Length(), 1e-9f) << name << "#" << part.name << " triangle " << t / 3;
        const Vector3 n =
            m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
        // Just the sign matters, so the sum of the three normals is not brought to unit length.
        // Normals smoothed over an edge may lean away from the face, but their sum may not point
        // behind it.
        ASSERT_GE(Dot(face, n), 0) << name << "#" << part.name << " triangle " << t / 3;
      }
    }
  }
  // Without this an empty or half-filled folder would pass, the loop having found little to check.
  EXPECT_GT(files, 40);
}

// "material:NAME" is a built mesh's own material only while no .mat takes the name, and the
// gallery shows every built mesh.
TEST(ModelFileTest, EveryBuiltMeshIsInTheGalleryWithItsOwnMaterial) {
  std::ifstream in(std::filesystem::path(ContentDir()) / "scenes" / "gallery.scene.json");
  // The extra parentheses keep this line from being read as a function declaration. If the scene
  // cannot be opened the text is empty, and the search below fails for each mesh.
  const std::string gallery((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(GeneratedDir()) / "meshes")) {
    if (entry.path().extension() != ".glb") continue;
    const std::string name = entry.path().stem().string();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(ContentDir()) / "materials" /
                                         (name + ".mat")))
        << name;
    // The closing quote is part of the search, so "mesh:Trucker" does not count for a mesh named
    // Truck.
    EXPECT_NE(gallery.find("\"mesh:" + name + "\""), std::string::npos) << name;
  }
}

// A content folder holding one broken mesh. The process id in its name keeps test runs going on
// side by side out of each other's files.
struct ModelAssetsTest : ::testing::Test {
  void SetUp() override {
    dir =
        std::filesystem::temp_directory_path() / ("diner_model_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "meshes");
    // The magic is right, but text stands where the version and lengths belong. The unnamed stream
    // is closed at the end of the statement, so the file is complete before a test reads it.
    std::ofstream(dir / "meshes" / "Broken.glb", std::ios::binary) << "glTF but no more";
    setenv("DINER_CONTENT_DIR", dir.c_str(), 1);
  }
  void TearDown() override {
    // The variable goes before the folder does, so tests run later in this process are not sent to
    // a folder that is gone.
    unsetenv("DINER_CONTENT_DIR");
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_F(ModelAssetsTest, NamesWholeModelsPartsAndTheirOwnMaterial) {
  RenderWorld r;
  auto whole = r.world.assets.Get<MeshData>("Trucker");
  auto head = r.world.assets.Get<MeshData>("Trucker#Head");
  ASSERT_TRUE(whole && head);
  EXPECT_GT(whole->positions.size(), head->positions.size());
  Vector3 lo, hi;
  head->Bounds(lo, hi);
  EXPECT_LT(hi.y, 0.3f);  // in the head's own frame, not the figure's
  whole->Bounds(lo, hi);
  EXPECT_GT(hi.y, 1.6f);
  auto material = r.world.assets.Get<Material>("Trucker");
  ASSERT_TRUE(material);
  EXPECT_TRUE(material->mainTexture());
  // An unknown part and an unknown file both give an empty reference, unlike a file that is there
  // but broken, which ABrokenFileIsNamedInTheLogAndStandsInAsABox covers.
  EXPECT_FALSE(r.world.assets.Get<MeshData>("Trucker#Tail"));
  EXPECT_FALSE(r.world.assets.Get<MeshData>("NoSuchMesh"));
}

// A file read goes at the end of the frame; the meshes made from it stay, and a mesh of it
// asked for later reads the file anew.
TEST_F(ModelAssetsTest, MeshesOutliveTheirFileAndALaterOneReadsItAgain) {
  RenderWorld r;
  auto head = r.world.assets.Get<MeshData>("Trucker#Head");
  ASSERT_TRUE(head);
  const size_t headVertices = head->positions.size();
  r.world.Frame(1.0f / 60);
  auto whole = r.world.assets.Get<MeshData>("Trucker");
  ASSERT_TRUE(whole);
  // More vertices than the head alone shows that the second read took in the other parts too.
  EXPECT_GT(whole->positions.size(), headVertices);
  EXPECT_EQ(whole->normals.size(), whole->positions.size());
  EXPECT_EQ(head->positions.size(), headVertices);
  // The mesh still held here is handed out again, not a second copy made from the file read anew.
  EXPECT_EQ(r.world.assets.Get<MeshData>("Trucker#Head").ptr, head.ptr);
}

TEST_F(ModelAssetsTest, ABrokenFileIsNamedInTheLogAndStandsInAsABox) {
  RenderWorld r;
  auto broken = r.world.assets.Get<MeshData>("Broken");
  ASSERT_TRUE(broken);  // so the scene that names it still loads
  EXPECT_FALSE(broken->positions.empty());
  bool named = false;
  // One entry must be both an error and name the file; a warning with the name would not do.
  for (const LogEntry& e : r.world.log.History())
    named |= e.type == LogType::Error && e.message.find("Broken.glb") != std::string::npos;
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace diner
