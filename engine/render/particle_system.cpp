/*
 * Simulates, emits and draws short-lived particles. Each update calls Simulate, which ages and
 * moves the live particles, then emits for the elapsed time through EmitSpan and EmitOne, and
 * lastly checks whether the system has finished. Stopping has two stages: emission ends first, and
 * the system counts as playing until its last particle is gone, when CheckStopped calls onStopped.
 * Submit turns the particles into sprite commands and changes no simulation state.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace lb {

namespace {
constexpr float kGravity = 9.81f;

// The round dot drawn for particles without a sprite.
const SpriteDef& DotSprite() {
  if (const SpriteDef* d = Sprites::Find("ParticleDot")) return *d;
  SpriteDef def;
  def.name = "ParticleDot";
  Shape s;
  s.kind = ShapeKind::Ellipse;
  def.shapes.push_back(s);
  return Sprites::Register(std::move(def));
}
}  // namespace

// Equal bounds return without drawing a random number.
float MinMax::Pick() const { return min == max ? min : Random::Cosmetic().Range(min, max); }

void ParticleSystem::OnShow() {
  RendererComponent::OnShow();
  if (playOnShow) {
    // The state is reset first because Play would otherwise only resume a paused system, or do
    // nothing for one still emitting.
    particles_.clear();
    playing_ = false;
    paused_ = false;
    Play();
  }
}

void ParticleSystem::OnUpdate() { Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleSystem::Play() {
  if (paused_) {
    paused_ = false;
    return;
  }
  // A system that has stopped emitting but still has live particles passes this test and starts a
  // new cycle, keeping those particles.
  if (playing_ && !emitStopped_) return;
  playing_ = true;
  emitStopped_ = false;
  stoppedReported_ = false;
  time_ = 0;
  emitCarry_ = 0;
  burstsDone_.assign(bursts.size(), 0);
}

void ParticleSystem::Stop(bool clear) {
  emitStopped_ = true;
  paused_ = false;
  if (clear) particles_.clear();
  // With no live particles left, onStopped can run inside this call.
  CheckStopped();
}

void ParticleSystem::Pause() {
  if (playing_) paused_ = true;
}

void ParticleSystem::Clear() {
  particles_.clear();
  CheckStopped();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the limit new particles are dropped, not queued, and live ones are not replaced.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Rng& rng = Random::Cosmetic();
  const SceneObject& o = Owner();
  // In world space the object's position and rotation are fixed into the particle at birth. In
  // local space they are left out, and Submit applies the object's transform when drawing.
  float baseAngle = worldSpace ? o.Rotation() : 0.0f;
  Vec2 origin = worldSpace ? o.Position() : Vec2{};
  Vec2 dir, offset;
  switch (shape) {
    case EmitShape::Point: {
      dir = Vec2{1, 0}.Rotated(rng.Range(0.0f, 360.0f));
      break;
    }
    case EmitShape::Circle: {
      dir = Vec2{1, 0}.Rotated(baseAngle + rng.Range(0.0f, arc));
      // The square root spreads particles evenly over the disc: a value of 0.25 gives half the
      // radius, which encloses a quarter of the area.
      offset = dir * (radius * std::sqrt(rng.Value()));
      break;
    }
    case EmitShape::Cone: {
      Vec2 up = Vec2{0, 1}.Rotated(baseAngle);
      dir = up.Rotated(rng.Range(-coneAngle, coneAngle));
      // The start points lie on a line across the emit direction, up to `radius` to either side.
      offset = Vec2{1, 0}.Rotated(baseAngle) * rng.Range(-radius, radius);
      break;
    }
  }
  Particle p;
  p.position = origin + offset;
  p.velocity = dir * startSpeed.Pick();
  p.startLifetime = std::max(1e-4f, startLifetime.Pick());
  p.remainingLifetime = p.startLifetime;
  p.startSize = startSize.Pick();
  p.rotation = startRotation.Pick();
  p.angularVelocity = angularVelocity.Pick();
  p.startColor = randomBetweenColors ? Color::Lerp(startColor, startColor2, rng.Value()) : startColor;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt < 0) return;
  // Age and move the live ones first, so a particle born this step starts
  // where it was emitted with its whole lifetime.
  Vec2 g{0, -kGravity * gravityModifier};
  Vec2 n = collision.normal.Normalized();
  // Survivors are copied down to index w, which removes the dead in one pass and keeps the order.
  size_t w = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.remainingLifetime -= dt;
    if (p.remainingLifetime <= 0) continue;
    p.velocity += g * dt;
    if (drag > 0) p.velocity *= std::max(0.0f, 1 - drag * dt);
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    if (collision.enabled && n.SqrLength() > 0) {
      // Signed distance from the plane; negative means the particle is behind it and must be moved
      // back along the normal.
      float d = Vec2::Dot(p.position - collision.point, n);
      if (d < 0) {
        p.position -= n * d;
        float vn = Vec2::Dot(p.velocity, n);
        if (vn < 0) {
          Vec2 tangent = p.velocity - n * vn;
          // With normal (0, 1), bounce 0.5 and dampen 0.1, a velocity of (2, -4) becomes (1.8, 2).
          // A particle already moving outwards keeps its velocity.
          p.velocity = tangent * (1 - collision.dampen) + n * (-vn * collision.bounce);
        }
        p.remainingLifetime -= collision.lifetimeLoss * p.startLifetime;
        if (p.remainingLifetime <= 0) continue;
      }
    }
    particles_[w++] = p;
  }
  particles_.resize(w);

  float remaining = dt;
  // Splits the step at cycle ends so that a long frame loses no emission: with duration 1, time
  // 0.9 and dt 0.3, a looping system emits for 0.9 to 1.0 and then for 0 to 0.2.
  while (playing_ && !emitStopped_ && remaining > 0) {
    // Without a positive duration a looping system would take steps of zero and never leave this
    // loop.
    if (duration <= 0) {
      emitStopped_ = true;
      break;
    }
    float step = std::min(remaining, duration - time_);
    EmitSpan(time_, time_ + step);
    time_ += step;
    remaining -= step;
    if (time_ >= duration) {
      if (loop) {
        time_ = 0;
        burstsDone_.assign(bursts.size(), 0);
      } else {
        emitStopped_ = true;
      }
    }
  }
  CheckStopped();
}

void ParticleSystem::EmitSpan(float from, float to) {
  // Bursts may be edited while playing.
  if (burstsDone_.size() != bursts.size()) burstsDone_.resize(bursts.size(), 0);
  for (size_t b = 0; b < bursts.size(); ++b) {
    const ParticleBurst& burst = bursts[b];
    int& done = burstsDone_[b];
    // `done` records what has fired, so a burst due exactly at a span's end is not repeated by the
    // next span. With time 0.5, interval 0.2 and 3 cycles it fires at 0.5, 0.7 and 0.9. The
    // minimum interval ensures that an endless burst reaches the duration.
    while (burst.cycles == 0 || done < burst.cycles) {
      float at = burst.time + static_cast<float>(done) * std::max(burst.interval, 1e-3f);
      if (at > to || at >= duration) break;
      Emit(burst.count);
      ++done;
    }
  }
  // The fraction is carried over so that low rates work at any frame rate: rate 10 over 0.25 s
  // owes 2.5, emits 2 and keeps 0.5 for the next span.
  emitCarry_ += rateOverTime * (to - from);
  int n = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(n);
  Emit(n);
}

void ParticleSystem::CheckStopped() {
  if (!playing_ || !emitStopped_ || !particles_.empty()) return;
  // Cleared before the callback, so that a callback calling Play starts a fresh run that this
  // method does not undo.
  playing_ = false;
  if (stoppedReported_) return;
  stoppedReported_ = true;
  if (onStopped) {
    // The callback runs from a copy, so it may replace or clear onStopped while running.
    auto cb = onStopped;
    Guarded("particle stopped callback", Owner().Name(), [&] { cb(); });
  }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
  particles_.clear();
  for (const Particle& p : particles)
    if (p.remainingLifetime > 0 && static_cast<int>(particles_.size()) < maxParticles) particles_.push_back(p);
  // Writing back no live particles can finish a system that has stopped emitting.
  CheckStopped();
}

// Expects keys in ascending t. Ages outside the keys hold the first or last value; between keys
// (0, 1) and (1, 0), age 0.25 gives 0.75.
float ParticleSystem::SizeAt(float t) const {
  if (sizeOverLifetime.empty()) return 1;
  if (t <= sizeOverLifetime.front().t) return sizeOverLifetime.front().value;
  for (size_t i = 1; i < sizeOverLifetime.size(); ++i) {
    const auto& a = sizeOverLifetime[i - 1];
    const auto& b = sizeOverLifetime[i];
    if (t <= b.t) return mathf::Lerp(a.value, b.value, b.t > a.t ? (t - a.t) / (b.t - a.t) : 1.0f);
  }
  return sizeOverLifetime.back().value;
}

Color ParticleSystem::ColorAt(float t) const {
  if (colorOverLifetime.empty()) return Color::White();
  if (t <= colorOverLifetime.front().t) return colorOverLifetime.front().value;
  for (size_t i = 1; i < colorOverLifetime.size(); ++i) {
    const auto& a = colorOverLifetime[i - 1];
    const auto& b = colorOverLifetime[i];
    // Two keys at the same t would divide by zero, so the later key's colour is used.
    if (t <= b.t) return Color::Lerp(a.value, b.value, b.t > a.t ? (t - a.t) / (b.t - a.t) : 1.0f);
  }
  return colorOverLifetime.back().value;
}

void ParticleSystem::Submit(DrawList& list) {
  if (particles_.empty()) return;
  const SpriteDef& def = sprite ? *sprite : DotSprite();
  // The particle's size sets the sprite's longer side: a 2 x 1 sprite at size 0.2 is scaled by 0.1
  // and drawn 0.2 x 0.1.
  float extent = std::max(def.size.x, def.size.y);
  if (extent <= 0) extent = 1;
  const SceneObject& o = Owner();
  for (const Particle& p : particles_) {
    float age = p.Age01();
    float s = p.startSize * SizeAt(age) / extent;
    if (s <= 0) continue;
    Vec2 pos = worldSpace ? p.position : o.TransformPoint(p.position);
    DrawCommand c = Base(DrawKind::Sprite);
    c.sprite = &def;
    // Offset so that the sprite's pivot lies on the particle's position and is the point it
    // rotates about.
    c.rect = {-def.size.x * def.pivot.x, -def.size.y * def.pivot.y, def.size.x, def.size.y};
    c.transform = Affine2::FromTRS(pos, p.rotation, {s, s});
    c.tint = p.startColor * ColorAt(age);
    list.Add(std::move(c));
  }
}

}  // namespace lb
