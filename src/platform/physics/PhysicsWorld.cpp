#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <unordered_set>

#include "platform/base/Log.h"
#include "platform/base/SameBits.h"
#include "platform/engine/ComponentKind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeQueries.h"

namespace Engine {

namespace {

// A fraction of the overlap is undone each step, so crowds spread out without jitter.
constexpr float kSeparationSoftness = 0.5f;
// A broad-phase cell about a unit's view range; smaller cells put big spheres in many cells.
constexpr float kBroadPhaseCellSize = 8.0f;
// The game is played on the ground: cells as tall as anything stands, with their floor well below
// it, hold a unit in one cell high, not in the two about the ground's level that its bounds reach.
constexpr float kBroadPhaseCellHeight = 1024.0f;
// The broad phase holds each collider's bounds grown by this much: a unit walks several steps
// inside them before its pairs are looked for again.
constexpr float kBroadPhaseMargin = 1.0f;
// How many entries on the refresh asks memory for.
constexpr size_t kPrefetchAhead = 4;

bool Encloses(const Bounds& outer, const Bounds& inner) {
  const Vector3 o0 = outer.min(), o1 = outer.max(), i0 = inner.min(), i1 = inner.max();
  return o0.x <= i0.x && o0.y <= i0.y && o0.z <= i0.z && i1.x <= o1.x && i1.y <= o1.y && i1.z <= o1.z;
}

Vector3 CenterOf(const Shape& shape) {
  return std::visit([](const auto& s) { return s.center; }, shape);
}

// How far the shape reaches out from its centre in the ground plane.
float GroundRadius(const Shape& shape) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) {
    const Vector3 extents = BoundsOf(*box).extents();
    return std::max(extents.x, extents.z);
  }
  if (const auto* sphere = std::get_if<SphereShape>(&shape)) return sphere->radius;
  return std::get<CapsuleShape>(shape).radius;
}

// Bit for bit, so that an unchanged shape is one the exact test would answer the same for.
bool SameShape(const Shape& a, const Shape& b) {
  static_assert(sizeof(SphereShape) == 16 && sizeof(BoxShape) == 40 && sizeof(CapsuleShape) == 32, "no padding");
  if (a.index() != b.index()) return false;
  return std::visit(
      [&](const auto& shape) {
        using Kind = std::decay_t<decltype(shape)>;
        return SameBits(shape, std::get<Kind>(b));
      },
      a);
}

// Two spheres, and a sphere with a capsule (a range volume and a unit): most pairs of a crowd, tested
// without choosing among the shape pairs. The sphere comes first, as the general test puts it.
bool ShapesOverlap(const Shape& a, const Shape& b) {
  const auto* sphereA = std::get_if<SphereShape>(&a);
  const auto* sphereB = std::get_if<SphereShape>(&b);
  if (sphereA && sphereB) return ShapeQueries::Overlaps(*sphereA, *sphereB);
  if (sphereA)
    if (const auto* capsule = std::get_if<CapsuleShape>(&b)) return ShapeQueries::Overlaps(*sphereA, *capsule);
  if (sphereB)
    if (const auto* capsule = std::get_if<CapsuleShape>(&a)) return ShapeQueries::Overlaps(*sphereB, *capsule);
  return ShapeQueries::Overlaps(a, b);
}

uint64_t InstancePair(uint32_t first, uint32_t second) {
  return first < second ? (uint64_t(first) << 32 | second) : (uint64_t(second) << 32 | first);
}

// A candidate pair packed as first << 32 | second << 1 | touching: sorted by the ids, with the last
// step's answer of the exact test in the lowest bit (ids stay below 2^31).
constexpr uint64_t kTouching = 1;

uint64_t PackPair(int a, int b) {
  const auto low = static_cast<uint32_t>(std::min(a, b));
  const auto high = static_cast<uint32_t>(std::max(a, b));
  return uint64_t(low) << 32 | uint64_t(high) << 1;
}

int FirstOf(uint64_t pair) { return static_cast<int>(pair >> 32); }
// A contact's or a queued call's ids as one number, in the order contacts are kept.
int64_t PairOf(int a, int b) { return static_cast<int64_t>(a) << 32 | static_cast<uint32_t>(b); }
int SecondOf(uint64_t pair) { return static_cast<int>((pair & 0xFFFFFFFFu) >> 1); }

const char* HandlerName(bool trigger, int event) {
  static const char* const names[2][3] = {
      {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
      {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
  return names[trigger ? 1 : 0][event];
}

// The kind's bit for the call: trigger calls first, Enter, Stay, Exit, as ComponentKind lists them.
constexpr uint8_t ContactBit(bool trigger, int event) {
  return static_cast<uint8_t>(1u << ((trigger ? 0 : 3) + event));
}
static_assert(ContactBit(true, 1) == ComponentKind::TriggerStay && ContactBit(false, 2) == ComponentKind::CollisionExit);

// Sorts packed pairs ascending, a byte at a time (least significant first), over the bytes that
// differ between them: ids are small, so a dense scene's thousands of pairs take four passes.
void SortPairs(std::vector<uint64_t>& pairs, std::vector<uint64_t>& scratch) {
  if (pairs.size() < 256) {
    std::sort(pairs.begin(), pairs.end());
    return;
  }
  uint64_t all = 0, common = ~uint64_t{0};
  for (const uint64_t pair : pairs) all |= pair, common &= pair;
  const uint64_t varying = all ^ common;
  scratch.resize(pairs.size());
  for (int shift = 0; shift < 64; shift += 8) {
    if (((varying >> shift) & 0xFF) == 0) continue;
    size_t counts[257] = {};
    for (const uint64_t pair : pairs) ++counts[((pair >> shift) & 0xFF) + 1];
    for (int digit = 0; digit < 256; ++digit) counts[digit + 1] += counts[digit];
    for (const uint64_t pair : pairs) scratch[counts[(pair >> shift) & 0xFF]++] = pair;
    pairs.swap(scratch);
  }
}

}  // namespace

PhysicsWorld& PhysicsWorld::instance() {
  static PhysicsWorld world;
  return world;
}

int PhysicsWorld::AddCollider(Collider* collider) {
  if (collider->physicsId_ >= 0) return collider->physicsId_;
  int id;
  if (!freeIds_.empty()) {
    id = freeIds_.top();
    freeIds_.pop();
  } else {
    id = static_cast<int>(entries_.size());
    entries_.emplace_back();
    generations_.push_back(0);
  }
  ++generations_[static_cast<size_t>(id)];
  Entry& entry = entries_[id];
  entry = Entry{};
  entry.collider = collider;
  entry.object = collider->gameObject();
  entry.transform = collider->transform();
  entry.instance = static_cast<uint32_t>(collider->GetInstanceID());
  collider->physicsId_ = id;
  if (ignoredPerCollider_.contains(entry.instance)) LearnIgnoredPairs(id);
  return id;
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
  const int id = collider->physicsId_;
  if (id < 0 || id >= static_cast<int>(entries_.size()) || entries_[id].collider != collider) return;
  struct Parting {
    Ref<Collider> other;
    bool trigger;
  };
  std::vector<Parting> parting;
  ++contactsRevision_;
  std::erase_if(contacts_, [&](const Contact& contact) {
    if (contact.a != id && contact.b != id) return false;
    parting.push_back({Ref<Collider>(entries_[contact.a == id ? contact.b : contact.a].collider), contact.trigger});
    return true;
  });
  LeaveBroadPhase(id);
  entries_[id] = Entry{};
  ++generations_[static_cast<size_t>(id)];
  MarkForPairing(id);  // its candidate pairs go at the next step
  freeIds_.push(id);
  ignoredIds_.ClearId(id);
  ForgetIgnoredPairs(static_cast<uint32_t>(collider->GetInstanceID()));
  collider->physicsId_ = -1;
  // The leaving collider is still whole here, so the other side can look at it one last time.
  for (const Parting& part : parting) {
    Collider* other = part.other.get();
    if (other && !other->gameObject()->isDestroying()) Notify(other, collider, Event::Exit, part.trigger);
  }
}

void PhysicsWorld::AddBody(Rigidbody* body) {
  if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
}

void PhysicsWorld::RemoveBody(Rigidbody* body) { std::erase(bodies_, body); }

// Inlined into the refresh: most entries of a step stand still, and ask no more than this.
[[gnu::always_inline]] inline bool PhysicsWorld::RefreshShape(Entry& entry) {
  const auto& madeFrom = entry.shapeMadeFrom;
  const uint32_t moves = entry.transform->moveStamp();
  const ShapeInputs inputs = entry.collider->shapeInputs();
  if (madeFrom.known && madeFrom.moves == moves && SameBits(madeFrom.inputs, inputs))
    return false;
  return RemakeShape(entry, moves, inputs);
}

bool PhysicsWorld::RemakeShape(Entry& entry, uint32_t moves, const ShapeInputs& inputs) {
  entry.shapeMadeFrom = {moves, inputs, true};
  const Shape shape = entry.collider->worldShape();
  const bool same = SameShape(entry.shape, shape);
  if (!same) entry.travelled += ShapeQueries::MoveBetween(entry.shape, shape);
  entry.shape = shape;
  entry.bounds = BoundsOf(shape);
  entry.low = entry.bounds.min();
  entry.high = entry.bounds.max();
  return !same;
}

void PhysicsWorld::RefreshEntries() {
  markedForPairing_.resize(entries_.size(), 0);
  entriesChanged_ = false;
  // Nothing attached, switched on or off, reparented, released or put on another layer since the
  // last refresh: every collider's activity, layer and body are as that refresh read them, so
  // most entries need only their shape and trigger flag looked at.
  const uint64_t lookups = HandlerCheck::Now(nullptr).stamps;
  const bool lookupsHeld = lookups == refreshedUnder_;
  refreshedUnder_ = lookups;
  for (size_t index = 0; index < entries_.size(); ++index) {
    const int id = static_cast<int>(index);
    // The colliders, objects and transforms lie all over memory: ask for those a few entries on
    // while this one is worked.
    if (index + kPrefetchAhead < entries_.size()) {
      const Entry& ahead = entries_[index + kPrefetchAhead];
      __builtin_prefetch(ahead.collider);
      __builtin_prefetch(ahead.transform);
      if (!lookupsHeld) __builtin_prefetch(ahead.object);
    }
    Entry& entry = entries_[index];
    Collider* collider = entry.collider;
    if (!collider) continue;
    int layer;
    bool reshaped;
    if (lookupsHeld && entry.refreshed && collider->enabled() == entry.enabledAtRefresh) {
      // A participating entry sits in the broad phase of its layer, any other in none.
      if (entry.broadPhaseLayer < 0) continue;
      layer = entry.layer;
      reshaped = RefreshShape(entry);
      if (!reshaped && entry.trigger == collider->isTrigger) continue;
    } else {
      entry.refreshed = true;
      entry.enabledAtRefresh = collider->enabled();
      layer = entry.object->layer();
      if (!collider->participates() || layer < 0 || layer >= LayerCollisionMatrix::kLayerCount) {
        // Its exits are queued with the handlers of the body it had, which may have gone since.
        entry.bodyAtRefresh = entry.body.get();
        if (entry.broadPhaseLayer >= 0) MarkForPairing(id);
        LeaveBroadPhase(id);
        continue;
      }
      if (entry.broadPhaseLayer != layer) LeaveBroadPhase(id);
      reshaped = RefreshShape(entry);
    }
    Rigidbody* found = nullptr;
    const Ref<Rigidbody> body = AttachedBody(entry, found);
    const bool rebodied = !(entry.body.id() == body.id());
    entry.changed = entry.changed || entry.broadPhaseLayer != layer || entry.layer != layer ||
                    entry.trigger != collider->isTrigger || rebodied || reshaped;
    entriesChanged_ = entriesChanged_ || entry.changed;
    entry.layer = layer;
    entry.layerAtRefresh = static_cast<uint8_t>(layer);
    entry.body = body;
    entry.bodyAtRefresh = found;
    entry.trigger = collider->isTrigger;
    // Most colliders stand still, or move within what the broad phase holds of them: their pairs
    // stay as they are.
    if (entry.broadPhaseLayer == layer && !rebodied && Encloses(entry.heldBounds, entry.bounds)) continue;
    auto& broadPhase = broadPhases_[layer];
    if (!broadPhase) broadPhase = std::make_unique<SpatialHash>(kBroadPhaseCellSize, kBroadPhaseCellHeight);
    entry.heldBounds = Bounds(entry.bounds.center, entry.bounds.size + Vector3::one() * (2 * kBroadPhaseMargin));
    broadPhase->Insert(id, entry.heldBounds);
    entry.broadPhaseLayer = layer;
    MarkForPairing(id);
  }
}

void PhysicsWorld::MarkForPairing(int id) {
  if (markedForPairing_.size() <= static_cast<size_t>(id)) markedForPairing_.resize(static_cast<size_t>(id) + 1, 0);
  if (markedForPairing_[id]) return;
  markedForPairing_[id] = 1;
  pairing_.push_back(id);
}

Ref<Rigidbody> PhysicsWorld::AttachedBody(Entry& entry, Rigidbody*& found) {
  if (entry.bodyFoundAt.Holds()) {
    found = entry.bodyAtRefresh;
    return entry.body;
  }
  entry.bodyFoundAt.Take();
  found = entry.collider->attachedRigidbody();
  return Ref<Rigidbody>(found);
}

void PhysicsWorld::LeaveBroadPhase(int id) {
  Entry& entry = entries_[id];
  if (entry.broadPhaseLayer < 0) return;
  broadPhases_[entry.broadPhaseLayer]->Remove(id);
  entry.broadPhaseLayer = -1;
  entry.leftBroadPhaseAt = step_;
}

bool PhysicsWorld::FindCandidatePairs() {
  const bool rebuild = !candidatesKnown_ || !(candidateMatrix_ == layerMatrix_) ||
                       candidatesNeedRigidbody_ != contactsNeedRigidbody;
  if (rebuild) {
    candidateMatrix_ = layerMatrix_;
    candidatesNeedRigidbody_ = contactsNeedRigidbody;
    candidatesKnown_ = true;
    candidates_.clear();
    candidateSure_.clear();
    for (size_t id = 0; id < entries_.size(); ++id)
      if (entries_[id].broadPhaseLayer >= 0) MarkForPairing(static_cast<int>(id));
  } else if (pairing_.empty()) {
    return false;
  }
  newPairs_.clear();
  for (const int id : pairing_) PairAgain(id);
  SortPairs(newPairs_, sortScratch_);
  newPairs_.erase(std::unique(newPairs_.begin(), newPairs_.end()), newPairs_.end());
  // The kept candidates (neither side paired again) and the new ones, merged in one pass: a crowd
  // keeps thousands and adds a few hundred. A new pair has a side paired again, so it never
  // equals a kept one.
  // A new pair has nothing sure about it yet. Written through pointers into room for all: the
  // merge runs over every candidate at most steps of a crowd.
  constexpr double kNothingSure = -std::numeric_limits<double>::infinity();
  const size_t most = candidates_.size() + newPairs_.size();
  if (mergedPairs_.size() < most) mergedPairs_.resize(most);
  if (mergedSure_.size() < most) mergedSure_.resize(most);
  uint64_t* outPair = mergedPairs_.data();
  double* outSure = mergedSure_.data();
  const uint8_t* marked = markedForPairing_.data();
  const uint64_t* fresh = newPairs_.data();
  const uint64_t* const freshEnd = fresh + newPairs_.size();
  for (size_t index = 0; index < candidates_.size(); ++index) {
    const uint64_t pair = candidates_[index];
    if (marked[FirstOf(pair)] || marked[SecondOf(pair)]) continue;
    for (; fresh != freshEnd && *fresh < pair; ++fresh) {
      *outPair++ = *fresh;
      *outSure++ = kNothingSure;
    }
    *outPair++ = pair;
    *outSure++ = candidateSure_[index];
  }
  for (; fresh != freshEnd; ++fresh) {
    *outPair++ = *fresh;
    *outSure++ = kNothingSure;
  }
  mergedPairs_.resize(static_cast<size_t>(outPair - mergedPairs_.data()));
  mergedSure_.resize(static_cast<size_t>(outSure - mergedSure_.data()));
  candidates_.swap(mergedPairs_);
  candidateSure_.swap(mergedSure_);
  return rebuild;
}

void PhysicsWorld::PairAgain(int id) {
  const Entry& entry = entries_[id];
  if (entry.broadPhaseLayer < 0 || !entry.heldBounds.finite()) return;
  // Static scenery never meets static scenery where a contact needs a body.
  const bool needsBody = contactsNeedRigidbody && !entry.bodyAtRefresh;
  const uint64_t call = ++pairAgainCalls_;
  if (metAt_.size() < entries_.size()) metAt_.resize(entries_.size(), 0);
  for (uint32_t layers = layerMatrix_.CollisionMask(entry.layer); layers != 0; layers &= layers - 1) {
    const SpatialHash* broadPhase = broadPhases_[std::countr_zero(layers)].get();
    if (!broadPhase || broadPhase->size() == 0) continue;
    regionIds_.clear();
    broadPhase->AppendRegion(entry.heldBounds, regionIds_);
    for (const int other : regionIds_) {
      // Two colliders that both pair again meet from both sides: the pair is taken by the later one.
      if (other == id || (other < id && markedForPairing_[other]) || metAt_[other] == call) continue;
      metAt_[other] = call;
      const Entry& met = entries_[other];
      if ((needsBody && !met.bodyAtRefresh) || !met.heldBounds.finite()) continue;
      if (entry.bodyAtRefresh && entry.bodyAtRefresh == met.bodyAtRefresh) continue;  // parts of one body
      newPairs_.push_back(PackPair(id, other));
    }
  }
}

// Bounds::Intersects on the kept corners.
[[gnu::always_inline]] inline bool PhysicsWorld::CornersMeet(const Entry& a, const Entry& b) {
  return a.low.x <= b.high.x && a.high.x >= b.low.x && a.low.y <= b.high.y && a.high.y >= b.low.y &&
         a.low.z <= b.high.z && a.high.z >= b.low.z;
}


void PhysicsWorld::FindContacts() {
  ++step_;
  RefreshEntries();
  const bool rebuilt = FindCandidatePairs();
  // The same rules as at the last step: a pair of unchanged entries is a contact now exactly when
  // it was one then.
  const bool settled = !rebuilt && testedIgnoredRevision_ == ignoredRevision_ &&
                       testedNeedRigidbody_ == contactsNeedRigidbody;
  testedIgnoredRevision_ = ignoredRevision_;
  testedNeedRigidbody_ = contactsNeedRigidbody;
  const bool nothingChanged = settled && pairing_.empty() && !entriesChanged_;
  for (const int id : pairing_) markedForPairing_[id] = 0;
  pairing_.clear();
  pending_.clear();
  // No game code ran since the refresh read the layers the calls are queued with.
  queuedLayerStamp_ = GameObject::layerStamp();
  queuedHierarchyStamp_ = Transform::hierarchyStamp();
  if (nothingChanged) {  // every contact goes on
    // The kept calls' layer decisions were made at an earlier step: they call every handler.
    if (QueueStillStays()) Dispatch(still_.calls, false, QuietStays::Unhandled);
    else DispatchQueued();
    return;
  }
  // Before the walk, which queues as it goes: no game code runs between the two.
  CheckAllHandlers<true>();
  const Entry* entries = entries_.data();  // held here: queuing and the walk move no entry
  const uint8_t* flags = pairFlags_.data();
  // Most pairs of a step have two unchanged sides: one byte of each tells all the walk needs.
  const uint8_t testAll = settled ? 0 : kPairChanged;
  pending_.reserve(contacts_.size() + 16);
  // Every contact is a candidate: room for all, as most candidates of a crowd are contacts. The
  // solid ones' list keeps its size, so that it is never filled anew, and says how much is used.
  found_.clear();
  found_.reserve(candidates_.size());
  if (solidContacts_.size() < candidates_.size()) solidContacts_.resize(candidates_.size());
  uint32_t* solid = solidContacts_.data();
  // The last step's contacts and the candidates are both sorted by pair, and every contact that
  // goes on is a candidate: one walk over both tells what began, what goes on and what ended,
  // and queues the calls in pair order. Queuing changes neither list, so the contacts are walked
  // by pointer.
  const Contact* was = contacts_.data();
  const Contact* const wasEnd = was + contacts_.size();
  // The pair of `was`, held here for the walk's every candidate; past the end, after every pair.
  const auto keyOf = [wasEnd](const Contact* contact) {
    return contact != wasEnd ? PairOf(contact->a, contact->b) : std::numeric_limits<int64_t>::max();
  };
  int64_t wasKey = keyOf(was);
  const double* travelled = travelled_.data();
  double* sure = candidateSure_.data();
  for (uint64_t& pair : candidates_) {
    const int first = FirstOf(pair);
    const int second = SecondOf(pair);
    const uint8_t both = flags[first] | flags[second] | testAll;
    double& pairSure = sure[&pair - candidates_.data()];
    // Under the same rules a pair of unchanged sides touches exactly when its bit says it did at
    // the last step: new pairs come only with a changed collider, other rules test them all. So
    // does a pair whose sides moved less, together, than they were from meeting or parting: most
    // pairs of a crowd on the move, a unit well inside or well outside another's range.
    const double moved = travelled[first] + travelled[second];
    if ((both & kPairChanged) && !(settled && moved < pairSure)) {
      const Entry& a = entries[first];
      const Entry& b = entries[second];
      // The candidates' bounds are grown: the shapes' own bounds first, then the exact test, then
      // the ignore list, cheapest first. Their layers, bodies and the rules were checked when they
      // were paired: a side whose layer or body changed is paired again, other rules pair all anew.
      const bool ignored = Ignores(first, second);
      const bool touching = !ignored && CornersMeet(a, b) && ShapesOverlap(a.shape, b.shape);
      pair = touching ? pair | kTouching : pair & ~kTouching;
      const double clearance = ignored ? 0.0 : ShapeQueries::Clearance(a.shape, b.shape);
      pairSure = clearance > 0 ? moved + clearance : -std::numeric_limits<double>::infinity();
    }
    // Contacts whose pair is no candidate any more (a side left or was paired again without it).
    const int64_t key = PairOf(first, second);
    for (; wasKey < key; wasKey = keyOf(++was)) Queue(Event::Exit, *was);
    const bool had = wasKey == key;
    if (pair & kTouching) {
      // Unchanged sides keep their kind too.
      const bool trigger = (both & kPairTrigger) != 0;
      if (!trigger) *solid++ = static_cast<uint32_t>(found_.size());
      if (!had) {
        found_.push_back({first, second, trigger});
        Queue(Event::Enter, found_.back());
      } else if (was->trigger == trigger) {
        found_.push_back(*was);
        QueueKeptStay(found_.back(), *was, both);
      } else {
        Queue(Event::Exit, *was);
        found_.push_back({first, second, trigger});
        Queue(Event::Enter, found_.back());
      }
    } else if (had) {
      Queue(Event::Exit, *was);
    }
    if (had) wasKey = keyOf(++was);
  }
  for (; was != wasEnd; ++was) Queue(Event::Exit, *was);
  solidCount_ = static_cast<size_t>(solid - solidContacts_.data());
  contacts_.swap(found_);
  ++contactsRevision_;
  solidContactsRevision_ = contactsRevision_;
  pendingQuiet_ = QuietStays::Ignored;
  DispatchQueued();
}

// QueueStay, for most contacts of a step without reading either side's callers.
[[gnu::always_inline]] inline void PhysicsWorld::QueueKeptStay(Contact& contact, const Contact& was, uint8_t flags) {
  if (was.stayedUnder != QuietStays::Ignored || (flags & kPairCallersChanged)) {
    QueueStay(contact, QuietStays::Ignored);
  } else if (!was.quiet) {
    Push(Event::Stay, contact, was.handled, was.ignoredByLayer);
  }
}

bool PhysicsWorld::QueueStillStays() {
  const bool hold = StillStaysHold();
  if (hold) {
    // As at the last such step, every handler read there is still the one to call.
    for (Entry& entry : entries_)
      if (entry.handlersCheckedAt == still_.step) entry.handlersCheckedAt = step_;
  } else {
    CheckAllHandlers<false>();
    // Kept for a later step, whose layers are not read: only the stays no side handles stay out.
    for (Contact& contact : contacts_) QueueStay(contact, QuietStays::Unhandled);
    pendingQuiet_ = QuietStays::Unhandled;
    still_.calls = pending_;
    still_.contactsRevision = contactsRevision_;
    still_.structureStamp = World::structureStamp();
    still_.releases = ObjectTable::releases();
    still_.known = true;
  }
  still_.step = step_;
  return hold;
}

// The same contacts, nothing attached, switched on or off or gone since the kept stays were
// queued, and no step between: the handlers, their bits and every pointer are as they were.
bool PhysicsWorld::StillStaysHold() const {
  return still_.known && still_.step + 1 == step_ && still_.contactsRevision == contactsRevision_ &&
         still_.structureStamp == World::structureStamp() && still_.releases == ObjectTable::releases();
}

void PhysicsWorld::Queue(Event event, const Contact& contact) {
  uint8_t ignoredByLayer = 0;
  const uint8_t handled = CallersOf(event, contact, ignoredByLayer);
  Push(event, contact, handled, ignoredByLayer);
}

// CallersOf for a stay, most calls of a step, without asking which call it is.
[[gnu::always_inline]] inline void PhysicsWorld::QueueStay(Contact& contact, QuietStays quiet) {
  const Callers a = callers_[static_cast<size_t>(contact.a)];
  const Callers b = callers_[static_cast<size_t>(contact.b)];
  const uint8_t bit = contact.trigger ? ComponentKind::TriggerStay : ComponentKind::CollisionStay;
  const auto ignoredByLayer = static_cast<uint8_t>(
      contact.trigger ? (a.ignoredStayLayers >> b.layer & 1) | (b.ignoredStayLayers >> a.layer & 1) << 1 : 0);
  const auto handled = static_cast<uint8_t>(
      (((a.calls & bit) != 0 ? 1 : 0) | ((b.calls & bit) != 0 ? 2 : 0)) & ~ignoredByLayer);
  contact.quiet = handled == 0 && (quiet == QuietStays::Ignored || ignoredByLayer == 0);
  contact.ignoredByLayer = ignoredByLayer;
  contact.handled = handled;
  contact.stayedUnder = quiet;
  if (!contact.quiet) Push(Event::Stay, contact, handled, ignoredByLayer);
}

uint8_t PhysicsWorld::CallersOf(Event event, const Contact& contact, uint8_t& ignoredByLayer) const {
  const Callers a = callers_[static_cast<size_t>(contact.a)];
  const Callers b = callers_[static_cast<size_t>(contact.b)];
  const uint8_t bit = ContactBit(contact.trigger, static_cast<int>(event));
  uint8_t handled = ((a.calls & bit) ? 1 : 0) | ((b.calls & bit) ? 2 : 0);
  ignoredByLayer = 0;
  if (bit == ComponentKind::TriggerStay) {
    // Most stays of a crowd reach a range volume from a unit of its own side, which it ignores.
    ignoredByLayer = static_cast<uint8_t>((a.ignoredStayLayers >> b.layer & 1) | (b.ignoredStayLayers >> a.layer & 1) << 1);
    handled &= static_cast<uint8_t>(~ignoredByLayer);
  }
  return handled;
}

// Kept out of the loops that queue: most of their contacts are quiet.
[[gnu::noinline]] void PhysicsWorld::Push(Event event, const Contact& contact, uint8_t handled, uint8_t ignoredByLayer) {
  pending_.push_back({event, contact.trigger, handled, ignoredByLayer, contact.a, contact.b,
                      generations_[static_cast<size_t>(contact.a)], generations_[static_cast<size_t>(contact.b)]});
}


PhysicsWorld::HandlerCheck PhysicsWorld::HandlerCheck::Now(const Rigidbody* body) {
  return {World::structureStamp() + GameObject::layerStamp() + Transform::hierarchyStamp() + ObjectTable::releases() + 1, body};
}

// Inlined into the loop over every entry: most checks find nothing moved on.
[[gnu::always_inline]] inline void PhysicsWorld::CheckHandlers(Entry& entry, uint64_t stamps) {
  entry.handlersCheckedAt = step_;
  // Nothing attached, switched, gone, moved in the hierarchy or put on another layer since the
  // last check, and the same body: most colliders of most steps. The handlers and the sole stay
  // handler are those found then; its layers are asked every step, as a handler may name others
  // once it has learnt its side.
  const HandlerCheck now{stamps, entry.bodyAtRefresh};
  if (entry.checkedUnder != now) {
    entry.checkedUnder = now;
    FindSoleStayHandler(entry);
  }
  entry.soleStayLayers = HasSoleStayHandler(entry) ? entry.firstStayHandler->TriggerStayLayers() : ~uint32_t{0};
}

template <bool kTakePairFlags>
void PhysicsWorld::CheckAllHandlers() {
  const size_t count = entries_.size();
  callers_.resize(count);
  callersChanged_.resize(count);
  if constexpr (kTakePairFlags) {
    pairFlags_.resize(count);
    travelled_.resize(count);
  }
  // No handler runs while they are checked: the stamps are those of the whole loop.
  const uint64_t stamps = HandlerCheck::Now(nullptr).stamps;
  for (size_t id = 0; id < count; ++id) {
    Entry& entry = entries_[id];
    // Out of the broad phase since an earlier step, it has no contact: no call asks what it
    // handles (a pooled unit's colliders, most of them, lie switched off).
    if (entry.collider && (entry.broadPhaseLayer >= 0 || entry.leftBroadPhaseAt == step_)) {
      CheckHandlers(entry, stamps);
      // A sole stay handler always handles stays: its ignored layers are the side's to pass over.
      const Callers now{HasSoleStayHandler(entry) ? ~entry.soleStayLayers : 0u, entry.handledCalls,
                        entry.layerAtRefresh};
      callersChanged_[id] = callers_[id] == now ? 0 : kPairCallersChanged;
      callers_[id] = now;
    }
    if constexpr (kTakePairFlags) {
      pairFlags_[id] = static_cast<uint8_t>((entry.changed ? kPairChanged : 0) | (entry.trigger ? kPairTrigger : 0) |
                                            callersChanged_[id]);
      travelled_[id] = entry.travelled;
      entry.changed = false;  // this step's pairs are the last to ask
    }
  }
}

void PhysicsWorld::FindSoleStayHandler(Entry& entry) {
  // Only queuing asks, before any game code of the step ran: the body is the one the refresh read.
  EnsureHandlers(entry, entry.bodyAtRefresh);
  // Once a step at most, not once a call: a volume with a crowd inside has a call for each of them.
  int stayHandlers = 0;
  entry.firstStayHandler = entry.secondStayHandler = nullptr;
  entry.secondStayRef = nullptr;
  for (Handler& handler : entry.handlers) {
    handler.live = handler.component.get();
    // One destroyed since the list was made is never called: the others are the stay handlers.
    if (!handler.live || !(handler.contacts & ComponentKind::TriggerStay)) continue;
    if (++stayHandlers == 1) {
      entry.firstStayHandler = handler.live;
    } else if (stayHandlers == 2) {
      entry.secondStayHandler = handler.live;
      entry.secondStayRef = handler.component;
    }
  }
  if (stayHandlers > 2) {
    entry.firstStayHandler = entry.secondStayHandler = nullptr;
    entry.secondStayRef = nullptr;
  }
}

void PhysicsWorld::EnsureHandlers(Entry& entry, const Rigidbody* body) {
  const GameObject* own = entry.object;
  const GameObject* bodyObject = body && body->gameObject() != own ? body->gameObject() : nullptr;
  if (!entry.handlersKnown || entry.handlersStamp != World::structureStamp() || entry.handlersBodyObject != bodyObject)
    RefreshHandlers(entry, *own, bodyObject);
}

void PhysicsWorld::DispatchQueued() {
  std::vector<PendingCall> calls;
  calls.swap(pending_);
  Dispatch(calls, true, pendingQuiet_);
  calls.clear();
  if (pending_.empty()) pending_.swap(calls);  // keep the storage for the next step
}

void PhysicsWorld::Dispatch(const std::vector<PendingCall>& calls, bool layersRead, QuietStays quiet) {
  // Handlers may destroy or switch off anything; every call checks both sides again. Until
  // something is attached or switched on or off, the handlers are those the calls were queued
  // with, so a side that had none is passed over (a destroyed handler only takes one away).
  const uint64_t queuedAt = World::structureStamp();
  dispatchReleases_ = ObjectTable::releases();
  // Every queued collider is alive now; one that goes leaves its entry first.
  const auto read = [this](const PendingCall& call, Collider*& self, Collider*& other) {
    self = ColliderOf(call.selfId, call.selfGeneration);
    other = ColliderOf(call.otherId, call.otherGeneration);
    return self && other;
  };
  // Whether the layers the ignored stays were decided on, and the objects and handlers they were
  // read from, are still as they were; asked again after every handler, and false for good once not.
  const auto layersHold = [&] {
    return layersRead && GameObject::layerStamp() == queuedLayerStamp_ &&
           Transform::hierarchyStamp() == queuedHierarchyStamp_ && ObjectTable::releases() == dispatchReleases_;
  };
  bool layersHeld = layersHold();
  // The stays left out of `calls`, taken once a side may now take them, and merged in by pair:
  // the calls go out in the order they would have had queued together.
  const auto pairOf = [](const PendingCall& call) { return PairOf(call.selfId, call.otherId); };
  std::vector<PendingCall> quietCalls;
  bool quietTaken = quiet == QuietStays::None;
  size_t next = 0, nextQuiet = 0;
  int64_t lastPair = -1;
  while (true) {
    // Nothing attached, switched or released since queuing, and the layers the ignored stays were
    // decided on still hold where they matter: the calls go out as queued, and the quiet stays stay
    // out. Most calls of a step: the loop below asks what it asks, without the questions this answers.
    const auto untouched = [&] {
      return World::structureStamp() == queuedAt && ObjectTable::releases() == dispatchReleases_ &&
             (layersHeld || quiet != QuietStays::Ignored);
    };
    while (next < calls.size() && quietCalls.empty() && untouched()) {
      const PendingCall& call = calls[next++];
      lastPair = pairOf(call);
      const uint8_t sides = layersHeld ? call.handled : call.handled | call.ignoredByLayer;
      if (sides == 0) continue;
      Collider* self = nullptr;
      Collider* other = nullptr;
      if (!read(call, self, other)) continue;
      if (sides & 1) {
        CallQueuedSide(call.selfId, self, other, call);
        layersHeld = layersHeld && layersHold();
        // The handler may have destroyed, attached or released anything: the other side as below.
        if (!read(call, self, other)) continue;
        const bool asQueued = World::structureStamp() == queuedAt;
        if (asQueued && !((layersHeld ? call.handled : call.handled | call.ignoredByLayer) & 2)) continue;
        CallSide(call.otherId, other, self, call, asQueued);
      } else {
        CallQueuedSide(call.otherId, other, self, call);
      }
      layersHeld = layersHeld && layersHold();
    }
    if (!quietTaken && (World::structureStamp() != queuedAt || (quiet == QuietStays::Ignored && !layersHeld))) {
      quietTaken = true;
      TakeQuietStays(lastPair, quietCalls);
    }
    const PendingCall* picked = nullptr;
    if (nextQuiet < quietCalls.size() &&
        (next == calls.size() || pairOf(quietCalls[nextQuiet]) < pairOf(calls[next]))) {
      picked = &quietCalls[nextQuiet++];
    } else if (next < calls.size()) {
      picked = &calls[next++];
    } else {
      break;
    }
    const PendingCall& call = *picked;
    lastPair = pairOf(call);
    bool asQueued = World::structureStamp() == queuedAt;
    // Whether the side (1 self, 2 other) is called; asked again after the first side's handler ran.
    const auto calledSide = [&](uint8_t side) {
      return !asQueued || ((layersHeld ? call.handled : call.handled | call.ignoredByLayer) & side);
    };
    if (!calledSide(1) && !calledSide(2)) continue;
    Collider* self = nullptr;
    Collider* other = nullptr;
    if (!read(call, self, other)) continue;
    if (calledSide(1)) {
      CallSide(call.selfId, self, other, call, asQueued);
      layersHeld = layersHeld && layersHold();
      // The handler may have destroyed or attached anything.
      if (!read(call, self, other)) continue;
      asQueued = World::structureStamp() == queuedAt;
    }
    if (calledSide(2)) {
      CallSide(call.otherId, other, self, call, asQueued);
      layersHeld = layersHeld && layersHold();
    }
  }
}

void PhysicsWorld::CallSide(int id, Collider* self, Collider* other, const PendingCall& call, bool asQueued) {
  if (!CallSoleStayHandler(id, other, call, asQueued)) NotifyQueued(self, id, other, call, asQueued);
}

// CallSide as queued, nothing released since: a trigger stay with a sole handler goes to it at once.
[[gnu::always_inline]] inline void PhysicsWorld::CallQueuedSide(int id, Collider* self, Collider* other,
                                                                const PendingCall& call) {
  const Entry& entry = entries_[static_cast<size_t>(id)];
  if (call.trigger && call.event == Event::Stay && entry.firstStayHandler) CallStayHandlers(entry, other);
  else NotifyQueued(self, id, other, call, true);
}

// Most stays of a crowd go to a sole handler: that call is made here, inline.
[[gnu::always_inline]] inline void PhysicsWorld::CallStayHandlers(const Entry& entry, Collider* other) const {
  if (entry.secondStayHandler) CallTwoStayHandlers(entry, other);
  else CallTriggerStay(*entry.firstStayHandler, other);
}

// As the handler list would call them: each handler as it was when the call began, the second
// passed over once it or the other side went during the first's call.
void PhysicsWorld::CallTwoStayHandlers(const Entry& entry, Collider* other) const {
  // The first call may add colliders, moving the entries: what the second needs is taken first.
  Component* const first = entry.firstStayHandler;
  Component* const second = entry.secondStayHandler;
  const Ref<Component> secondRef = entry.secondStayRef;
  const Ref<Collider> otherRef(other);
  CallTriggerStay(*first, other);
  if (ObjectTable::releases() == dispatchReleases_) {
    CallTriggerStay(*second, other);
  } else if (Component* still = secondRef.get(); still && otherRef) {
    CallTriggerStay(*still, other);
  }
}

// Handlers only take contacts away (a collider that goes), so what is left of contacts_ holds
// the quiet stays still to come, with the generations they were queued under.
void PhysicsWorld::TakeQuietStays(int64_t after, std::vector<PendingCall>& calls) const {
  const auto first = std::partition_point(contacts_.begin(), contacts_.end(), [after](const Contact& contact) {
    return PairOf(contact.a, contact.b) <= after;
  });
  for (auto contact = first; contact != contacts_.end(); ++contact) {
    if (!contact->quiet) continue;
    calls.push_back({Event::Stay, contact->trigger, 0, contact->ignoredByLayer, contact->a, contact->b,
                     generations_[static_cast<size_t>(contact->a)], generations_[static_cast<size_t>(contact->b)]});
  }
}

bool PhysicsWorld::CallSoleStayHandler(int id, Collider* other, const PendingCall& call, bool asQueued) const {
  // Nothing attached, switched or gone since queuing: the handler found then is the one now, as
  // the entry holds it (checked once a step, at the first call queued for it).
  if (!call.trigger || call.event != Event::Stay || !asQueued || ObjectTable::releases() != dispatchReleases_)
    return false;
  const Entry& entry = entries_[static_cast<size_t>(id)];
  if (!entry.firstStayHandler) return false;
  CallStayHandlers(entry, other);
  return true;
}

void PhysicsWorld::NotifyQueued(Collider* self, int id, Collider* other, const PendingCall& call, bool asQueued) {
  // Still the entry refreshed when queuing, its body alive: its handlers are as found then. An
  // entry checked at this step's queuing is still its collider's, as removing or adding a
  // collider starts its entry afresh.
  const Entry& entry = entries_[id];
  if (asQueued && entry.handlersKnown && entry.handlersCheckedAt == step_ &&
      (!entry.handlersBodyObject || BodyAlive(entry))) {
    const uint8_t bit = ContactBit(call.trigger, static_cast<int>(call.event));
    const Handler* first = nullptr;
    size_t count = 0;
    for (const Handler& handler : entry.handlers) {
      if (!(handler.contacts & bit)) continue;
      if (++count == 1) first = &handler;
    }
    if (count == 1) {  // most calls: nothing can run between finding the handler and calling it
      Component* component =
          ObjectTable::releases() == dispatchReleases_ ? first->live : first->component.get();
      if (component) Call(*component, other, call.event, call.trigger);
      return;
    }
    Receivers receivers;
    for (const Handler& handler : entry.handlers)
      if (handler.contacts & bit) receivers.Add(handler.component);
    Deliver(receivers, other, call.event, call.trigger);
    return;
  }
  Notify(self, other, call.event, call.trigger);
}

bool PhysicsWorld::BodyAlive(const Entry& entry) const {
  return ObjectTable::releases() == dispatchReleases_ || static_cast<bool>(entry.body);
}

void PhysicsWorld::Notify(Collider* self, Collider* other, Event event, bool trigger) {
  Receivers receivers;
  CollectReceivers(self, ContactBit(trigger, static_cast<int>(event)), receivers);
  Deliver(receivers, other, event, trigger);
}

void PhysicsWorld::Deliver(const Receivers& receivers, Collider* other, Event event, bool trigger) {
  if (receivers.empty()) return;
  const Ref<Collider> otherRef(other);
  uint64_t otherSeenAt = ObjectTable::releases();  // alive as passed in
  receivers.ForEach([&](const Ref<Component>& receiver) {
    Component* component = receiver.get();
    if (!component) return;
    if (ObjectTable::releases() != otherSeenAt) {
      if (!otherRef) return;
      otherSeenAt = ObjectTable::releases();
    }
    Call(*component, other, event, trigger);
  });
}

void PhysicsWorld::Call(Component& component, Collider* other, Event event, bool trigger) {
  try {
    switch (event) {
      case Event::Enter: trigger ? component.OnTriggerEnter(other) : component.OnCollisionEnter(other); break;
      case Event::Stay: trigger ? component.OnTriggerStay(other) : component.OnCollisionStay(other); break;
      case Event::Exit: trigger ? component.OnTriggerExit(other) : component.OnCollisionExit(other); break;
    }
  } catch (const std::exception& e) {
    Debug::LogError(std::string(HandlerName(trigger, static_cast<int>(event))) + " failed: " + e.what(),
                    component.name());
  } catch (...) {
    Debug::LogError(std::string(HandlerName(trigger, static_cast<int>(event))) + " failed", component.name());
  }
}

// Call for the one call most of a step's are, without choosing among the six.
void PhysicsWorld::CallTriggerStay(Component& component, Collider* other) {
  try {
    component.OnTriggerStay(other);
  } catch (const std::exception& e) {
    Debug::LogError(std::string("OnTriggerStay failed: ") + e.what(), component.name());
  } catch (...) {
    Debug::LogError("OnTriggerStay failed", component.name());
  }
}

// Only the components that handle this call; the others would do nothing.
void PhysicsWorld::CollectReceivers(Collider* self, uint8_t bit, Receivers& receivers) {
  const int id = self->physicsId_;
  if (id < 0) {
    for (const auto& component : self->gameObject()->components())
      if (ComponentKind::Of(*component).contacts() & bit) receivers.Add(Ref<Component>(component.get()));
    return;
  }
  Entry& entry = entries_[id];
  // The body found at this step's refresh, if it is still there: the one the contact was found with.
  EnsureHandlers(entry, entry.body.get());
  for (const Handler& handler : entry.handlers)
    if (handler.contacts & bit) receivers.Add(handler.component);
}

void PhysicsWorld::RefreshHandlers(Entry& entry, const GameObject& own, const GameObject* bodyObject) {
  entry.handlers.clear();
  entry.handledCalls = 0;
  const auto add = [&](const GameObject& object) {
    for (const auto& component : object.components()) {
      // A type first met unregistered counts every call; registering it later only narrows that.
      const uint8_t contacts = ComponentKind::Of(*component).contacts();
      if (contacts != 0) entry.handlers.push_back({Ref<Component>(component.get()), contacts, component.get()});
      entry.handledCalls |= contacts;
    }
  };
  add(own);
  if (bodyObject) add(*bodyObject);
  entry.handlersStamp = World::structureStamp();
  entry.handlersBodyObject = bodyObject;
  entry.handlersKnown = true;
}

void PhysicsWorld::MoveBodies(float deltaSeconds) {
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody* body = bodies_[i];
    const GameObject* object = body->gameObject();
    if (object->activeInHierarchy() && !object->isDestroying()) body->Integrate(deltaSeconds);
  }
  SeparateDynamicBodies();
}

void PhysicsWorld::SeparateDynamicBodies() {
  // Most contacts of a crowd are a trigger's: while the contacts are those of the last walk, only
  // the solid ones it noted are looked at.
  if (solidContactsRevision_ == contactsRevision_) {
    for (size_t solid = 0; solid < solidCount_; ++solid) SeparatePair(contacts_[solidContacts_[solid]]);
    return;
  }
  for (const Contact& contact : contacts_)
    if (!contact.trigger) SeparatePair(contact);
}

void PhysicsWorld::SeparatePair(const Contact& contact) {
  const Entry& a = entries_[contact.a];
  const Entry& b = entries_[contact.b];
  if (!a.collider || !b.collider) return;
  Rigidbody* bodyA = a.body.get();
  Rigidbody* bodyB = b.body.get();
  if (!bodyA || !bodyB || bodyA == bodyB || bodyA->isKinematic || bodyB->isKinematic) return;
  const Shape shapeA = a.collider->worldShape();
  const Shape shapeB = b.collider->worldShape();
  const Vector3 centerA = CenterOf(shapeA);
  const Vector3 centerB = CenterOf(shapeB);
  Vector3 apart(centerB.x - centerA.x, 0.0f, centerB.z - centerA.z);
  const float distance = apart.magnitude();
  const float overlap = GroundRadius(shapeA) + GroundRadius(shapeB) - distance;
  if (overlap <= 0.0f) return;
  // Bodies on the same spot part along x, the lower id to the left.
  apart = distance > 1e-5f ? apart * (1.0f / distance) : Vector3(1.0f, 0.0f, 0.0f);
  const float massA = std::max(bodyA->mass, 1e-4f);
  const float massB = std::max(bodyB->mass, 1e-4f);
  const float push = overlap * kSeparationSoftness;
  Transform* transformA = bodyA->transform();
  Transform* transformB = bodyB->transform();
  transformA->SetPosition(transformA->position() - apart * (push * massB / (massA + massB)));
  transformB->SetPosition(transformB->position() + apart * (push * massA / (massA + massB)));
}

uint64_t PhysicsWorld::PairKey(const Collider* a, const Collider* b) {
  return InstancePair(static_cast<uint32_t>(a->GetInstanceID()), static_cast<uint32_t>(b->GetInstanceID()));
}

void PhysicsWorld::SetIgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
  if (!a || !b || a == b) return;
  const uint64_t key = PairKey(a, b);
  if (ignore ? !ignoredPairs_.Insert(key) : !ignoredPairs_.Erase(key)) return;
  ++ignoredRevision_;
  const int first = IdOf(a), second = IdOf(b);
  if (first >= 0 && second >= 0) ignoredIds_.Set(first, second, ignore);
  for (const uint32_t instance : {static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)}) {
    uint32_t& count = ignoredPerCollider_[instance];
    count = ignore ? count + 1 : count - 1;
    if (count == 0) ignoredPerCollider_.erase(instance);
  }
}

// No pair that goes can change how two other colliders meet, so the pairs tested stay as they are.
void PhysicsWorld::ForgetIgnoredPairs(uint32_t instance) {
  const auto found = ignoredPerCollider_.find(instance);
  if (found == ignoredPerCollider_.end()) return;
  ignoredPerCollider_.erase(found);
  ignoredPairs_.EraseIf([&](uint64_t key) {
    const uint32_t first = static_cast<uint32_t>(key >> 32), second = static_cast<uint32_t>(key);
    if (first != instance && second != instance) return false;
    const auto partner = ignoredPerCollider_.find(first == instance ? second : first);
    if (partner != ignoredPerCollider_.end() && --partner->second == 0) ignoredPerCollider_.erase(partner);
    return true;
  });
}

int PhysicsWorld::IdOf(const Collider* collider) const {
  const int id = collider->physicsId_;
  return id >= 0 && static_cast<size_t>(id) < entries_.size() && entries_[static_cast<size_t>(id)].collider == collider
             ? id
             : -1;
}

// A collider told to ignore others before it was registered (one kept switched off in a pool).
void PhysicsWorld::LearnIgnoredPairs(int id) {
  const uint32_t instance = entries_[static_cast<size_t>(id)].instance;
  std::unordered_set<uint32_t> partners;
  ignoredPairs_.ForEach([&](uint64_t key) {
    const uint32_t first = static_cast<uint32_t>(key >> 32), second = static_cast<uint32_t>(key);
    if (first == instance || second == instance) partners.insert(first == instance ? second : first);
  });
  for (size_t other = 0; other < entries_.size(); ++other) {
    if (!entries_[other].collider || static_cast<int>(other) == id) continue;
    if (partners.contains(entries_[other].instance)) ignoredIds_.Set(id, static_cast<int>(other), true);
  }
}

bool PhysicsWorld::IsIgnoring(const Collider* a, const Collider* b) const {
  return a && b && ignoredPairs_.Contains(PairKey(a, b));
}

void PhysicsWorld::ForEachLiveCollider(const std::function<void(Collider&, const Shape&)>& visit) const {
  for (const Entry& entry : entries_) {
    if (entry.collider && entry.collider->participates()) visit(*entry.collider, entry.collider->worldShape());
  }
}

bool PhysicsWorld::AreTouching(const Collider* a, const Collider* b) const {
  if (!a || !b || a->physicsId_ < 0 || b->physicsId_ < 0) return false;
  const Contact key{std::min(a->physicsId_, b->physicsId_), std::max(a->physicsId_, b->physicsId_), false};
  return std::binary_search(contacts_.begin(), contacts_.end(), key);
}

void PhysicsWorld::ResetSettings() {
  contacts_.clear();
  ++contactsRevision_;
  ignoredPairs_.Clear();
  ignoredIds_.Clear();
  ignoredPerCollider_.clear();
  ++ignoredRevision_;
  layerMatrix_ = LayerCollisionMatrix();
  contactsNeedRigidbody = true;
  queriesHitTriggers = true;
}

}  // namespace Engine
