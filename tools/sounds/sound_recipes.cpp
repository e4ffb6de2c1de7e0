#include "tools/sounds/sound_recipes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace diner::sounds {

namespace {

//---- Small sounds of the interface and the counter -----------------------------------------------

// A dry button click: a tick of bright noise over a short high ping.
Buffer Click() {
  Noise noise(1);
  Buffer b;
  Burst(b, 0, 0.012f, 0.006f, 0.8f, Biquad::HighPass(2500), noise);
  Chirp(b, 0, 0.03f, 2200, 1800, 0.02f, 0.5f);
  Normalize(b, 0.7f);
  return b;
}

// The pointer over a button: a faint, soft blip, lower than the press's click.
Buffer Hover() {
  Buffer b;
  Chirp(b, 0, 0.04f, 1200, 1350, 0.015f, 0.5f);
  Fade(b, 0.002f, 0.01f);
  Normalize(b, 0.3f);
  return b;
}

// The right item handed over: two warm notes rising a fifth, like a register's little bell.
Buffer Approve() {
  Buffer b;
  const float f = 880;
  Strike(b, 0, {{f, 0.8f, 0.35f}, {f * 2.0f, 0.2f, 0.2f}});
  Strike(b, Samples(0.09f), {{f * 1.5f, 1.0f, 0.5f}, {f * 3.0f, 0.2f, 0.25f}});
  Fade(b, 0.001f, 0.05f);
  Normalize(b, 0.6f);
  return b;
}

// One typed dialog letter: soft and short, heard dozens of times a line.
Buffer Tick() {
  Noise noise(2);
  Buffer b;
  Chirp(b, 0, 0.025f, 1900, 1500, 0.018f, 0.6f);
  Burst(b, 0, 0.006f, 0.003f, 0.3f, Biquad::BandPass(4000, 1.5f), noise);
  Fade(b, 0.001f, 0.004f);
  Normalize(b, 0.45f);
  return b;
}

// Two things snapping together: a round pop and a little click.
Buffer Combine() {
  Noise noise(3);
  Buffer b;
  Chirp(b, 0, 0.07f, 700, 240, 0.05f, 0.9f);
  Burst(b, 0, 0.01f, 0.005f, 0.4f, Biquad::BandPass(3000, 1.0f), noise);
  Fade(b, 0.001f, 0.01f);
  Normalize(b, 0.7f);
  return b;
}

// The service bell on the counter: a struck brass dome, inharmonic partials.
Buffer Bell() {
  Noise noise(4);
  Buffer b;
  const float f = 2093;
  Strike(b, 0,
         {{f, 1.0f, 2.2f},
          {f * 2.76f, 0.45f, 1.2f},
          {f * 5.40f, 0.25f, 0.6f},
          {f * 8.93f, 0.1f, 0.3f},
          {f * 1.003f, 0.6f, 2.0f}});
  Burst(b, 0, 0.01f, 0.004f, 0.5f, Biquad::HighPass(3000), noise);
  Fade(b, 0, 0.05f);
  Normalize(b, 0.8f);
  return b;
}

// A few coins set down on the counter: small metal clinks at random moments.
Buffer Coins() {
  Noise noise(5);
  Buffer b;
  for (int i = 0; i < 9; ++i) {
    const int at = Samples(noise.Uniform(0, 0.5f) * (i == 0 ? 0 : 1));
    const float f = noise.Uniform(3200, 6200);
    const float level = noise.Uniform(0.4f, 1.0f);
    Strike(b, at,
           {{f, 1, noise.Uniform(0.08f, 0.25f)}, {f * 1.58f, 0.5f, 0.1f}, {f * 2.31f, 0.3f, 0.06f}},
           level);
    Burst(b, at, 0.004f, 0.002f, 0.3f * level, Biquad::HighPass(5000), noise);
  }
  Fade(b, 0, 0.03f);
  Normalize(b, 0.7f);
  return b;
}

//---- Kitchen -------------------------------------------------------------------------------------

// Meat on the grill, loopable: hiss with random fat crackles.
Buffer Sizzle() {
  Noise noise(6);
  const float length = 3.0f, fade = 0.25f;
  Buffer b(Samples(length + fade), 0.0f);
  Biquad hiss = Biquad::HighPass(2500);
  Biquad body = Biquad::BandPass(5500, 0.8f);
  float swell = 0.5f;
  for (size_t i = 0; i < b.size(); ++i) {
    swell += (noise.White() * 0.002f);  // slow wander of the hiss level
    swell = std::clamp(swell, 0.35f, 0.65f);
    b[i] = swell * 0.35f * body.Process(hiss.Process(noise.White()));
  }
  for (int c = 0; c < 260; ++c) {
    const int at = Samples(noise.Uniform(0, length + fade - 0.02f));
    Burst(b, at, 0.012f, noise.Uniform(0.002f, 0.006f), noise.Uniform(0.2f, 0.9f),
          Biquad::BandPass(noise.Uniform(2500, 7000), 2.0f), noise);
  }
  MakeLoop(b, length, fade);
  Normalize(b, 0.6f);
  return b;
}

// A squeeze bottle spraying sauce, loopable: wet sputter of filtered noise and bubbles.
Buffer Squeeze() {
  Noise noise(7);
  const float length = 1.6f, fade = 0.2f;
  Buffer b(Samples(length + fade), 0.0f);
  Biquad wet = Biquad::BandPass(900, 0.9f);
  float gate = 0, target = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    if (i % Samples(0.03f) == 0) target = noise.Uniform(0.2f, 1.0f);  // sputtering flow
    gate += (target - gate) * 0.002f;
    b[i] = gate * wet.Process(noise.White());
  }
  for (int k = 0; k < 14; ++k)
    Chirp(b, Samples(noise.Uniform(0, length)), 0.05f, noise.Uniform(180, 320),
          noise.Uniform(500, 900), 0.04f, 0.25f);
  MakeLoop(b, length, fade);
  Normalize(b, 0.6f);
  return b;
}

// Coffee pouring into a cup for eight seconds: the stream, its bubbles, and the note of
// the air above the coffee rising as the cup fills.
Buffer Pour() {
  Noise noise(8);
  const float length = 8.5f;
  Buffer b(Samples(length), 0.0f);
  Biquad stream = Biquad::BandPass(1200, 0.7f);
  for (float& s : b)
    s = 0.5f * stream.Process(noise.White());
  // The cup's resonance, swept in blocks so the filter keeps its state.
  Buffer ring(b.size(), 0.0f);
  const int block = Samples(0.05f);
  for (size_t start = 0; start < b.size(); start += block) {
    const float fill = std::min(TimeOf(static_cast<int>(start)) / 8.0f, 1.0f);
    Biquad cup = Biquad::BandPass(450 + 1000 * fill, 8.0f);
    for (size_t i = start; i < std::min(b.size(), start + block); ++i)
      ring[i] = cup.Process(b[i]);
  }
  for (size_t i = 0; i < b.size(); ++i)
    b[i] = 0.6f * b[i] + 1.8f * ring[i];
  for (int k = 0; k < 120; ++k) {
    const float t = noise.Uniform(0.2f, 8.0f);
    const float f = noise.Uniform(300, 700) * (1 + t / 8.0f);
    Chirp(b, Samples(t), 0.03f, f, f * 1.6f, 0.025f, 0.12f);
  }
  Fade(b, 0.15f, 0.4f);
  Normalize(b, 0.6f);
  return b;
}

// Something wet bursting: a spilled coffee, a tomato cut open. A soft thud under a spray of
// droplets that falls off quickly.
Buffer Splash() {
  Noise noise(14);
  Buffer b;
  Burst(b, 0, 0.05f, 0.03f, 0.9f, Biquad::LowPass(700), noise);
  Chirp(b, 0, 0.09f, 260, 90, 0.05f, 0.6f);
  for (int k = 0; k < 18; ++k) {
    const float t = 0.35f * std::pow(noise.Uniform(0, 1), 1.5f);
    Burst(b, Samples(t), 0.012f, 0.006f, noise.Uniform(0.15f, 0.4f) * (1 - t),
          Biquad::BandPass(noise.Uniform(1200, 3500), 2.0f), noise);
  }
  Fade(b, 0, 0.04f);
  Normalize(b, 0.75f);
  return b;
}

// Steam from the coffee machine, loopable hiss.
Buffer Steam() {
  Noise noise(9);
  const float length = 2.0f, fade = 0.3f;
  Buffer b(Samples(length + fade), 0.0f);
  Biquad high = Biquad::HighPass(3500);
  for (float& s : b)
    s = 0.4f * high.Process(noise.White());
  MakeLoop(b, length, fade);
  Normalize(b, 0.4f);
  return b;
}

// A knife sticking into wood: a thunk and a short metal twang.
Buffer KnifeStick() {
  Noise noise(10);
  Buffer b;
  Burst(b, 0, 0.05f, 0.025f, 0.8f, Biquad::BandPass(1100, 1.2f), noise);
  Strike(b, 0, {{180, 0.8f, 0.12f}, {420, 0.5f, 0.08f}});
  Strike(b, Samples(0.003f), {{1130, 0.3f, 0.35f}, {2710, 0.2f, 0.25f}, {4420, 0.1f, 0.15f}});
  Fade(b, 0, 0.03f);
  Normalize(b, 0.8f);
  return b;
}

// Something dropped into a bin: a rustle of bag and a dull thud.
Buffer Trash() {
  Noise noise(11);
  Buffer b;
  Strike(b, 0, {{95, 1, 0.12f}, {160, 0.5f, 0.08f}});
  Burst(b, 0, 0.03f, 0.02f, 0.5f, Biquad::LowPass(900), noise);
  for (int k = 0; k < 40; ++k)
    Burst(b, Samples(noise.Uniform(0.0f, 0.45f)), 0.015f, 0.006f, noise.Uniform(0.1f, 0.4f),
          Biquad::BandPass(noise.Uniform(2000, 6000), 1.5f), noise);
  Fade(b, 0, 0.05f);
  Normalize(b, 0.7f);
  return b;
}

//---- Impacts -------------------------------------------------------------------------------------

// An item hitting the floor or counter: two or three bounces, each quieter and sooner.
Buffer Drop() {
  Noise noise(12);
  Buffer b;
  float at = 0, gap = 0.13f, level = 1;
  for (int bounce = 0; bounce < 3; ++bounce) {
    const int i = Samples(at);
    Burst(b, i, 0.04f, 0.02f, 0.7f * level, Biquad::BandPass(1800, 0.9f), noise);
    Strike(b, i, {{310, 0.6f, 0.09f}, {740, 0.4f, 0.06f}, {1290, 0.2f, 0.04f}}, level);
    at += gap;
    gap *= 0.6f;
    level *= 0.45f;
  }
  Fade(b, 0, 0.03f);
  Normalize(b, 0.8f);
  return b;
}

// Glass or crockery breaking: a crack, a body thump, and a spray of small high shards.
Buffer Break() {
  Noise noise(13);
  Buffer b;
  Burst(b, 0, 0.08f, 0.04f, 1.0f, Biquad::HighPass(1500), noise);
  Strike(b, 0, {{220, 0.5f, 0.1f}, {530, 0.3f, 0.07f}});
  for (int k = 0; k < 45; ++k) {
    const float t = 0.6f * std::pow(noise.Uniform(0, 1), 2.0f);  // denser at first
    const float f = noise.Uniform(2800, 9000);
    Strike(b, Samples(t), {{f, 1, noise.Uniform(0.05f, 0.2f)}, {f * 1.7f, 0.4f, 0.05f}},
           noise.Uniform(0.1f, 0.5f) * (1 - t));
  }
  Fade(b, 0, 0.05f);
  Normalize(b, 0.85f);
  return b;
}

// One footstep: heel and toe. Tile gives a clean click; metal adds a ringing plate.
Buffer Footstep(uint32_t seed, bool metal) {
  Noise noise(seed);
  Buffer b;
  const float heel = noise.Uniform(0.8f, 1.0f);
  const float toeAt = noise.Uniform(0.05f, 0.08f);
  Strike(b, 0, {{noise.Uniform(85, 120), 0.9f, 0.06f}}, heel);
  Burst(b, 0, 0.03f, 0.012f, 0.6f * heel,
        Biquad::BandPass(noise.Uniform(1600, 2800), metal ? 1.2f : 0.9f), noise);
  Burst(b, Samples(toeAt), 0.02f, 0.008f, 0.3f, Biquad::BandPass(noise.Uniform(2000, 3500), 1.0f),
        noise);
  if (metal) {
    const float f = noise.Uniform(380, 520);
    Strike(b, 0, {{f, 0.35f, 0.35f}, {f * 2.43f, 0.25f, 0.25f}, {f * 3.9f, 0.15f, 0.18f}}, heel);
    Strike(b, Samples(toeAt), {{f * 1.1f, 0.15f, 0.2f}});
  }
  Fade(b, 0, 0.02f);
  Normalize(b, metal ? 0.7f : 0.6f);
  return b;
}

// The player's walking, loopable: four different steps at a walking pace. The controller
// plays it while moving and sets its volume from the speed.
Buffer Walk(uint32_t seed, bool metal) {
  const float length = 2.0f, pace = 0.5f;
  Buffer b(Samples(length), 0.0f);
  Noise jitter(seed);
  for (int step = 0; step < 4; ++step) {
    const Buffer one = Footstep(seed + 10 * step, metal);
    const int at = Samples(step * pace + jitter.Uniform(0, 0.02f));
    const float level = step % 2 ? 0.85f : 1.0f;  // the two feet land a little differently
    for (size_t i = 0; i < one.size(); ++i)
      b[(at + i) % b.size()] += level * one[i];
  }
  Normalize(b, metal ? 0.7f : 0.6f);
  return b;
}

//---- Doors, props and the story ------------------------------------------------------------------

// A cabinet door on a dry hinge: stick-slip pulses through the wood's resonances.
Buffer DoorCreak() {
  Noise noise(14);
  const float length = 1.1f;
  Buffer pulses(Samples(length), 0.0f);
  float phase = 0;
  for (size_t i = 0; i < pulses.size(); ++i) {
    const float t = TimeOf(static_cast<int>(i)) / length;
    const float rate = 45 + 90 * std::sin(t * 3.1f) + 15 * noise.White();  // uneven friction
    phase += rate / kRate;
    if (phase >= 1) {
      phase -= 1;
      pulses[i] = noise.Uniform(0.6f, 1.0f);
    }
  }
  Buffer b(pulses.size(), 0.0f);
  for (const auto& [hz, q, level] :
       {std::tuple{520.0f, 8.0f, 1.0f}, std::tuple{1240.0f, 10.0f, 0.7f},
        std::tuple{2650.0f, 12.0f, 0.35f}}) {
    Biquad wood = Biquad::BandPass(hz, q);
    for (size_t i = 0; i < b.size(); ++i)
      b[i] += level * wood.Process(pulses[i]);
  }
  Fade(b, 0.05f, 0.15f);
  Normalize(b, 0.6f);
  return b;
}

// A door shutting: a soft wooden thud.
Buffer DoorClose() {
  Noise noise(15);
  Buffer b;
  Strike(b, 0, {{72, 1, 0.18f}, {150, 0.5f, 0.12f}, {340, 0.3f, 0.08f}});
  Burst(b, 0, 0.05f, 0.03f, 0.6f, Biquad::LowPass(1200), noise);
  Burst(b, Samples(0.01f), 0.01f, 0.004f, 0.3f, Biquad::BandPass(2500, 1.0f), noise);
  Fade(b, 0, 0.05f);
  Normalize(b, 0.75f);
  return b;
}

// A locked door: it gives a little and knocks against the latch, three times.
Buffer DoorRattle() {
  Noise noise(16);
  Buffer b;
  for (float at : {0.0f, 0.09f, 0.17f}) {
    Strike(b, Samples(at), {{110, 0.6f, 0.07f}, {260, 0.4f, 0.05f}}, noise.Uniform(0.6f, 1.0f));
    Strike(b, Samples(at + 0.004f), {{1800, 0.3f, 0.06f}, {3100, 0.2f, 0.04f}});
    Burst(b, Samples(at), 0.02f, 0.01f, 0.4f, Biquad::BandPass(1400, 1.0f), noise);
  }
  Fade(b, 0, 0.04f);
  Normalize(b, 0.7f);
  return b;
}

// The diner's old telephone, loopable: one second of bell ringing, then a pause.
Buffer PhoneRing() {
  const float length = 3.0f;
  Buffer b(Samples(length), 0.0f);
  const int strike = Samples(1.0f / 22);  // the clapper's rate
  for (int at = 0; at < Samples(1.1f); at += strike)
    Strike(b, at, {{1046, 0.8f, 0.25f}, {1046 * 2.42f, 0.35f, 0.15f}, {1318, 0.5f, 0.22f}});
  b.resize(Samples(length));
  Fade(b, 0.002f, 0.2f);
  Normalize(b, 0.7f);
  return b;
}

// The clock's alarm, loopable: quick bright beeps.
Buffer Alarm() {
  const float length = 1.0f;
  Buffer b(Samples(length), 0.0f);
  for (int beep = 0; beep < 4; ++beep) {
    const int at = Samples(beep * 0.12f);
    for (int i = 0; i < Samples(0.07f); ++i) {
      const float t = TimeOf(i);
      const float square = std::sin(kTau * 2500 * t) > 0 ? 1.0f : -1.0f;
      b[at + i] += 0.3f * square * std::min(1.0f, (0.07f - t) * 200);
    }
  }
  Biquad soften = Biquad::LowPass(6000);
  soften.Run(b);
  Normalize(b, 0.5f);
  return b;
}

// Paper taken and read: a crisp crinkle.
Buffer Paper(uint32_t seed, float length) {
  Noise noise(seed);
  Buffer b;
  for (int k = 0; k < static_cast<int>(length * 120); ++k)
    Burst(b, Samples(noise.Uniform(0, length - 0.02f)), 0.02f, 0.005f, noise.Uniform(0.1f, 0.6f),
          Biquad::BandPass(noise.Uniform(1500, 7000), 1.2f), noise);
  Fade(b, 0.01f, 0.05f);
  Normalize(b, 0.5f);
  return b;
}

// A cookbook page turning: a swoosh of air sweeping up and a flap.
Buffer Page() {
  Noise noise(18);
  const float length = 0.4f;
  Buffer b(Samples(length), 0.0f);
  const int block = Samples(0.01f);
  for (size_t start = 0; start < b.size(); start += block) {
    const float t = TimeOf(static_cast<int>(start)) / length;
    Biquad air = Biquad::BandPass(700 + 2600 * t, 1.0f);
    const float env = std::sin(t * kTau / 2);
    for (size_t i = start; i < std::min(b.size(), start + block); ++i)
      b[i] = env * air.Process(noise.White());
  }
  Burst(b, Samples(0.3f), 0.03f, 0.01f, 0.5f, Biquad::BandPass(1200, 1.0f), noise);
  Fade(b, 0.01f, 0.05f);
  Normalize(b, 0.5f);
  return b;
}

// The fuse-box lever: a heavy clunk with a metal edge.
Buffer Switch() {
  Noise noise(19);
  Buffer b;
  Strike(b, 0, {{120, 0.8f, 0.12f}, {610, 0.5f, 0.1f}, {1730, 0.3f, 0.08f}});
  Burst(b, 0, 0.02f, 0.008f, 0.7f, Biquad::BandPass(3000, 1.0f), noise);
  Strike(b, Samples(0.05f), {{880, 0.2f, 0.1f}});
  Fade(b, 0, 0.03f);
  Normalize(b, 0.75f);
  return b;
}

// The lights going out: the mains hum sinking and dying.
Buffer PowerDown() {
  Noise noise(20);
  const float length = 1.6f;
  Buffer b(Samples(length), 0.0f);
  float phase = 0;
  Biquad rumble = Biquad::LowPass(300);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = TimeOf(static_cast<int>(i)) / length;
    phase += kTau * (120 - 95 * t) / kRate;
    const float hum = std::sin(phase) + 0.4f * std::sin(2 * phase) + 0.2f * std::sin(3 * phase);
    b[i] = (1 - t) * (0.6f * hum + 0.3f * rumble.Process(noise.White()));
  }
  Burst(b, 0, 0.02f, 0.01f, 0.6f, Biquad::HighPass(2000), noise);
  Fade(b, 0.002f, 0.1f);
  Normalize(b, 0.7f);
  return b;
}

// The fluorescent tubes and the fridge, loopable: mains hum, its harmonics and air.
Buffer AmbienceHum() {
  Noise noise(21);
  const float length = 6.0f, fade = 0.5f;
  Buffer b(Samples(length + fade), 0.0f);
  Biquad air = Biquad::LowPass(400);
  Biquad buzz = Biquad::BandPass(2400, 3.0f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = TimeOf(static_cast<int>(i));
    // Whole cycles in 6 s, so the tones meet themselves at the seam.
    const float drift = 1 + 0.15f * std::sin(kTau * t / 3);
    const float hum = 0.5f * std::sin(kTau * 60 * t) + 0.3f * std::sin(kTau * 120 * t) +
                      0.12f * std::sin(kTau * 180 * t) + 0.08f * std::sin(kTau * 240 * t);
    b[i] = drift * hum * 0.5f + 0.4f * air.Process(noise.White()) +
           0.05f * buzz.Process(noise.White()) * (0.5f + 0.5f * std::sin(kTau * 120 * t));
  }
  MakeLoop(b, length, fade);
  Normalize(b, 0.35f);
  return b;
}

// The gift going off: a low boom.
Buffer Boom() {
  Noise noise(22);
  Buffer b;
  Burst(b, 0, 1.6f, 1.2f, 1.0f, Biquad::LowPass(500), noise);
  Chirp(b, 0, 1.2f, 90, 28, 0.9f, 0.8f);
  Burst(b, 0, 0.05f, 0.02f, 0.5f, Biquad::HighPass(1500), noise);
  Fade(b, 0.002f, 0.3f);
  Normalize(b, 0.9f);
  return b;
}

// A jump scare's stinger: a sudden dissonant cluster over a scrape of noise.
Buffer Stinger() {
  Noise noise(23);
  const float length = 1.6f;
  Buffer b(Samples(length), 0.0f);
  const float notes[] = {233.1f, 246.9f, 349.2f, 370.0f, 493.9f};
  float phase[5] = {};
  Biquad scrape = Biquad::BandPass(1800, 2.0f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = TimeOf(static_cast<int>(i));
    const float env = std::exp(-2.5f * t) * std::min(1.0f, t * 400);
    float v = 0;
    for (int n = 0; n < 5; ++n) {
      phase[n] += notes[n] * (1 + 0.004f * std::sin(kTau * 5.3f * t + n)) / kRate;
      phase[n] -= std::floor(phase[n]);
      v += 2 * phase[n] - 1;  // saw
    }
    b[i] = env * (0.2f * v + 0.6f * scrape.Process(noise.White()));
  }
  Biquad tame = Biquad::LowPass(5000);
  tame.Run(b);
  Fade(b, 0, 0.1f);
  Normalize(b, 0.9f);
  return b;
}

// The menu's and the credits' music, loopable: four slow minor chords on a soft, detuned
// pad, each fading into the next.
Buffer MenuTheme() {
  const float chordLength = 4.0f;
  const float chords[4][3] = {{220.0f, 261.6f, 329.6f},   // A minor
                              {174.6f, 220.0f, 261.6f},   // F
                              {196.0f, 246.9f, 293.7f},   // G
                              {164.8f, 207.7f, 246.9f}};  // E
  const float length = 4 * chordLength, tail = 1.5f;
  Buffer b(Samples(length + tail), 0.0f);
  for (int c = 0; c < 4; ++c) {
    const int at = Samples(c * chordLength);
    const int n = Samples(chordLength + tail);
    for (float root : chords[c]) {
      for (float detune : {0.997f, 1.0f, 1.004f}) {
        float phase = 0;
        const float hz = root * detune;
        for (int i = 0; i < n && at + i < static_cast<int>(b.size()); ++i) {
          const float t = TimeOf(i);
          const float env =
              std::min(1.0f, t / 1.2f) * std::min(1.0f, (chordLength + tail - t) / tail);
          phase += hz / kRate;
          phase -= std::floor(phase);
          b[at + i] += 0.05f * env * (2 * phase - 1);
        }
      }
    }
  }
  Biquad warm = Biquad::LowPass(1100, 0.6f);
  warm.Run(b);
  MakeLoop(b, length, tail);
  Normalize(b, 0.45f);
  return b;
}

}  // namespace

std::vector<Recipe> AllRecipes() {
  std::vector<Recipe> r = {
      {"click", Click},
      {"hover", Hover},
      {"approve", Approve},
      {"tick", Tick},
      {"combine", Combine},
      {"bell", Bell},
      {"coins", Coins},
      {"sizzle", Sizzle},
      {"squeeze", Squeeze},
      {"pour", Pour},
      {"steam", Steam},
      {"knife_stick", KnifeStick},
      {"splash", Splash},
      {"trash", Trash},
      {"drop", Drop},
      {"break", Break},
      {"door_creak", DoorCreak},
      {"door_close", DoorClose},
      {"door_rattle", DoorRattle},
      {"phone_ring", PhoneRing},
      {"alarm", Alarm},
      {"note", [] { return Paper(17, 0.45f); }},
      {"page", Page},
      {"switch", Switch},
      {"power_down", PowerDown},
      {"ambience_hum", AmbienceHum},
      {"boom", Boom},
      {"stinger", Stinger},
      {"menu_theme", MenuTheme},
  };
  r.push_back({"walk_tile", [] { return Walk(300, false); }});
  r.push_back({"walk_metal", [] { return Walk(400, true); }});
  for (uint32_t v = 1; v <= 4; ++v) {
    r.push_back({"footstep_tile_" + std::to_string(v), [v] { return Footstep(100 + v, false); }});
    r.push_back({"footstep_metal_" + std::to_string(v), [v] { return Footstep(200 + v, true); }});
  }
  return r;
}

}  // namespace diner::sounds
