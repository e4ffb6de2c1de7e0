// sound_synth OUTPUT_DIR: writes every sound of the game as a WAV file into OUTPUT_DIR.
#include <cstdio>
#include <filesystem>

#include "tools/sounds/sound_recipes.h"
#include "tools/sounds/wav_writer.h"

// Exit code 2 means wrong usage, 1 a folder or file that could not be written, and 0 that every
// recipe was written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sound_synth OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  // With an error code passed in, failure is reported through `ec` instead of a thrown filesystem
  // error; an existing folder is fine.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "sound_synth: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  int written = 0;
  for (const auto& recipe : diner::sounds::AllRecipes()) {
    const std::string path = (dir / (recipe.name + ".wav")).string();
    // The first failure ends the run, leaving the files already written.
    if (!diner::sounds::WriteWav(path, recipe.make(), 1, diner::sounds::kRate)) {
      std::fprintf(stderr, "sound_synth: cannot write %s\n", path.c_str());
      return 1;
    }
    ++written;
  }
  std::printf("sound_synth: %d sounds in %s\n", written, dir.c_str());
  return 0;
}
