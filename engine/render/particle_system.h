#pragma once
// A small particle emitter. It simulates in its update (headless too) and
// draws each live particle as its sprite (or a round dot without one).
// Random values come from Random::Cosmetic(), so effects never shift the
// game's draws.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/shape.h"
#include "engine/render/renderers.h"

namespace lb {

// A value picked uniformly between min and max (constant when equal).
struct MinMax {
  float min = 0, max = 0;
  constexpr MinMax() = default;
  constexpr MinMax(float v) : min(v), max(v) {}
  constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
  float Pick() const;
};

struct Particle {
  Vec2 position;     // world units (or local, see worldSpace)
  Vec2 velocity;     // units per second
  float remainingLifetime = 0;
  float startLifetime = 1;
  float startSize = 1;  // world units across
  float rotation = 0;   // degrees
  float angularVelocity = 0;
  Color startColor = Color::White();
  // 0 at birth, 1 at death.
  float Age01() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }
};

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 10;
  int cycles = 1;  // times it fires per cycle, `interval` apart (0: until the cycle ends)
  float interval = 0.01f;
};

enum class EmitShape : uint8_t { Point, Circle, Cone };

class ParticleSystem : public RendererComponent {
 public:
  // Main.
  float duration = 1;
  bool loop = false;
  bool playOnShow = true;
  bool useUnscaledTime = false;
  bool worldSpace = true;  // particles stay put when the object moves
  int maxParticles = 500;
  MinMax startLifetime{1};
  MinMax startSpeed{3};
  MinMax startSize{0.2f};
  MinMax startRotation{0};
  MinMax angularVelocity{0};
  Color startColor = Color::White();
  // When set, each particle's colour is a random mix of the two.
  bool randomBetweenColors = false;
  Color startColor2 = Color::White();
  // Multiplies 9.81 units/s² downwards.
  float gravityModifier = 0;
  // Speed lost per second (0..1 of the speed).
  float drag = 0;

  // Emission.
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;

  // Shape, in the object's frame: Cone emits along the object's up (+y)
  // within ±coneAngle degrees, from a point or within `radius`; Circle emits
  // outwards from within `radius` over `arc` degrees starting at +x.
  EmitShape shape = EmitShape::Cone;
  float coneAngle = 25;
  float radius = 0;
  float arc = 360;

  // Over life: multipliers of the start size and colour, as keys over the
  // normalised age (linear between keys; empty means constant 1 / white).
  struct SizeKey {
    float t, value;
  };
  struct ColorKey {
    float t;
    Color value;
  };
  std::vector<SizeKey> sizeOverLifetime;
  std::vector<ColorKey> colorOverLifetime;

  // Collision with a plane (a line in 2D): particles that cross it to its
  // back side are put back on it, their speed along the normal reflected by
  // `bounce` and the rest kept by (1 - dampen); each hit takes
  // `lifetimeLoss` of the start lifetime.
  struct PlaneCollision {
    bool enabled = false;
    Vec2 point{0, 0};
    Vec2 normal{0, 1};
    float bounce = 0.5f;
    float dampen = 0;
    float lifetimeLoss = 0;
  } collision;

  const SpriteDef* sprite = nullptr;

  // Called once when the system has stopped emitting and its last particle
  // died (a stopped non-looping system, or Stop()).
  std::function<void()> onStopped;

  void Play();
  // Stops emitting; `clear` also kills the live particles.
  void Stop(bool clear = false);
  void Pause();
  void Clear();
  // Emits at once, playing or not.
  void Emit(int count);
  // Advances the simulation (the update calls it with the frame's delta).
  void Simulate(float dt);

  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  bool IsEmitting() const { return playing_ && !emitStopped_; }
  // Playing or with live particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  float PlaybackTime() const { return time_; }  // seconds into the current cycle

  // Read and write the live particles; a particle with no remaining lifetime
  // written back dies.
  int GetParticles(std::vector<Particle>& out) const;
  void SetParticles(const std::vector<Particle>& particles);
  const std::vector<Particle>& Particles() const { return particles_; }

  // Size multiplier and colour of a particle at its age.
  float SizeAt(float age01) const;
  Color ColorAt(float age01) const;

  void Submit(DrawList& list) override;

 protected:
  void OnShow() override;
  void OnUpdate() override;

 private:
  void EmitOne();
  void EmitSpan(float from, float to);
  void CheckStopped();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool paused_ = false;
  bool emitStopped_ = false;
  bool stoppedReported_ = true;
  float time_ = 0;         // into the current cycle
  float emitCarry_ = 0;    // fractional particles owed by the rate
  std::vector<int> burstsDone_;  // per burst, in the current cycle
};

}  // namespace lb
