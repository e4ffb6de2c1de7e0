// Lists the non-ASCII characters of every text file under the given folders, one line of
// UTF-8, sorted by code point. Usage: charset_scan OUTPUT DIR...
// Files that are not UTF-8 text (a NUL byte, a broken sequence) are skipped whole.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Adds the code points of `bytes` to `out`; false (and nothing added) unless it is UTF-8 text.
bool Collect(const std::string& bytes, std::set<char32_t>& out) {
  std::set<char32_t> found;
  for (size_t i = 0; i < bytes.size();) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    if (b0 == 0) return false;
    if (b0 < 0x80) {
      ++i;
      continue;
    }
    int extra = (b0 & 0xe0) == 0xc0 ? 1 : (b0 & 0xf0) == 0xe0 ? 2 : (b0 & 0xf8) == 0xf0 ? 3 : -1;
    if (extra < 0 || i + extra >= bytes.size()) return false;
    char32_t cp = b0 & (0x7f >> (extra + 1));
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(bytes[i + k]);
      if ((b & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3f);
    }
    i += extra + 1;
    // The font's table holds the basic plane; spaces and controls need no glyph.
    if (cp >= 0xa0 && cp <= 0xffff && cp != 0xfeff) found.insert(cp);
  }
  out.insert(found.begin(), found.end());
  return true;
}

void Append(std::string& s, char32_t cp) {
  if (cp < 0x800) {
    s += static_cast<char>(0xc0 | (cp >> 6));
  } else {
    s += static_cast<char>(0xe0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
  }
  s += static_cast<char>(0x80 | (cp & 0x3f));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: charset_scan OUTPUT DIR...\n";
    return 2;
  }
  std::set<char32_t> glyphs;
  for (int a = 2; a < argc; ++a) {
    std::error_code ec;
    if (!fs::is_directory(argv[a], ec)) continue;
    for (auto it = fs::recursive_directory_iterator(argv[a], ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      std::ifstream in(it->path(), std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), {});
      Collect(bytes, glyphs);
    }
  }
  std::string text;
  for (char32_t cp : glyphs)
    Append(text, cp);
  text += '\n';

  const fs::path out = argv[1];
  std::error_code ec;
  fs::create_directories(out.parent_path(), ec);
  {
    std::ifstream old(out, std::ios::binary);
    std::stringstream had;
    had << old.rdbuf();
    if (old && had.str() == text) return 0;  // unchanged: keep the timestamp
  }
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file) {
    std::cerr << "charset_scan: cannot write " << out << "\n";
    return 1;
  }
  std::cout << "charset_scan: " << glyphs.size() << " glyphs\n";
  return 0;
}
