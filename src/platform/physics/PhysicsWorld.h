#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/base/SmallList.h"
#include "platform/engine/LookupStamp.h"
#include "platform/engine/Ref.h"
#include "platform/physics/IdPairBits.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/PairSet.h"
#include "platform/physics/PhysicsShapes.h"
#include "platform/physics/SpatialHash.h"

namespace Engine {

class Collider;
class Component;
class GameObject;
class Rigidbody;
class Transform;

// The live colliders and bodies, and the contacts between them. Each fixed step FindContacts
// refreshes the broad phase, tests candidate pairs exactly and calls the enter, stay and exit
// handlers in the order of the colliders' ids; MoveBodies then moves the bodies. Game code uses
// the Physics facade; this is the part the engine loop, the colliders and tests talk to.
class PhysicsWorld {
 public:
  static PhysicsWorld& instance();

  int AddCollider(Collider* collider);
  // Sends the exits of the collider's contacts to the other side.
  void RemoveCollider(Collider* collider);
  void AddBody(Rigidbody* body);
  void RemoveBody(Rigidbody* body);

  void FindContacts();
  void MoveBodies(float deltaSeconds);

  LayerCollisionMatrix& layerMatrix() { return layerMatrix_; }
  void SetIgnoreCollision(const Collider* a, const Collider* b, bool ignore);
  bool IsIgnoring(const Collider* a, const Collider* b) const;
  // A contact needs a rigid body (kinematic or not) on at least one side; the game's units and
  // moving skill objects carry one, so static scenery never pays for meeting other scenery.
  bool contactsNeedRigidbody = true;
  bool queriesHitTriggers = true;

  // Every participating collider with its current world shape, in id order.
  void ForEachLiveCollider(const std::function<void(Collider&, const Shape&)>& visit) const;
  size_t contactCount() const { return contacts_.size(); }
  // The pairs the broad phase hands to the exact test, as of the last step.
  size_t candidateCount() const { return candidates_.size(); }
  bool AreTouching(const Collider* a, const Collider* b) const;

  // Contacts, ignore lists and settings back to a fresh start (colliders stay registered).
  void ResetSettings();

 private:
  enum class Event { Enter, Stay, Exit };
  struct Handler {
    Ref<Component> component;
    uint8_t contacts;  // ComponentKind's bits for the calls its type handles
    Component* live;  // the component as read at this step's check, null once gone
  };
  struct HandlerCheck {
    // World::structureStamp(), GameObject::layerStamp(), Transform::hierarchyStamp() and
    // ObjectTable::releases() added up, plus one: they only grow, so the sum moves on whenever
    // one does, and 0 is no check at all.
    uint64_t stamps = 0;
    const Rigidbody* body = nullptr;
    bool operator==(const HandlerCheck&) const = default;
    static HandlerCheck Now(const Rigidbody* body);
  };
  // What queuing and delivering a call read comes first, in one cache line: a step reads the
  // entries of hundreds of contacts in no useful order.
  struct alignas(64) Entry {
    Collider* collider = nullptr;
    uint64_t handlersCheckedAt = 0;  // the step whose refresh they were last checked against
    // The handlers of trigger stays where there are one or two, as read at this step's check;
    // both null for none or more than two. Most calls of a step are such stays: they need not look
    // at the handler list. The first alone is the sole stay handler.
    Component* firstStayHandler = nullptr;
    Component* secondStayHandler = nullptr;
    // The components of its object, then of its body's object, that handle any contact call:
    // kept until a component is attached, an activity changes or the body changes (a destroyed
    // one reads null and is passed over), since every contact of a step asks again.
    std::vector<Handler> handlers;
    uint8_t handledCalls = 0;  // every handler's bits together
    bool handlersKnown = false;
    uint8_t layerAtRefresh = 0;  // `layer`, here for queuing the calls of the other side
    // The layers whose trigger stays the sole stay handler acts on, as read at this step's check.
    uint32_t soleStayLayers = ~uint32_t{0};
    // Above: what queuing and delivering a call read, in one cache line. Next: what testing a
    // candidate pair reads, together.
    // The body as read at this step's refresh: no game code runs between that and the tests.
    Rigidbody* bodyAtRefresh = nullptr;
    Shape shape;
    // How far the shape has moved, each remake's move (at most) added up: two shapes that were
    // apart by more than both have moved since are still apart, and alike for overlapping ones.
    double travelled = 0;
    Bounds bounds;  // of the shape
    Vector3 low, high;  // its corners, worked out once for the pairs it is tested in
    int layer = 0;
    bool trigger = false;
    // Whether shape, layer, body or trigger differ from the last step's: a pair of unchanged
    // entries meets exactly as it did then.
    bool changed = true;
    // Read by a refresh that looked at its activity, layer and body, and its collider's switch as
    // read then: while the lookups hold and the switch stays, those stay too.
    bool refreshed = false;
    bool enabledAtRefresh = false;
    int broadPhaseLayer = -1;  // the layer whose broad phase holds it, -1 for none
    // The step that last took it out of the broad phase: the exits of its contacts go out then.
    uint64_t leftBroadPhaseAt = 0;
    const GameObject* handlersBodyObject = nullptr;
    // The collider's object and transform, which never change, and its instance id: a step reads
    // them for every collider, and from here the reads do not wait on each other.
    GameObject* object = nullptr;
    Transform* transform = nullptr;
    uint32_t instance = 0;
    uint64_t handlersStamp = 0;
    Ref<Rigidbody> body;
    // When the body was last looked for, through the collider's object and parents.
    LookupStamp bodyFoundAt;
    Bounds heldBounds;  // as the broad phase holds it: around `bounds`, with a margin
    // What the shape was made from: it is made again once the transform moved (here or above)
    // or the collider's inputs changed, since most colliders stand still between steps.
    struct {
      uint32_t moves = 0;
      ShapeInputs inputs{};
      bool known = false;
    } shapeMadeFrom;
    // What the last check of its handlers read: while none of it moved on, the handlers, the
    // live pointers and the stay handlers are as that check found them.
    HandlerCheck checkedUnder;
    // The second stay handler's handle, for when the first's call released an object.
    Ref<Component> secondStayRef;
  };
  // Which stays of a step are left out of its queue, since no side would take them: most
  // contacts of a crowd. Should something be attached, switched or, for `Ignored`, a layer
  // change while the calls go out, the dispatch takes the ones still to come from contacts_.
  enum class QuietStays {
    None,
    Unhandled,  // no side handles the call
    Ignored,  // and those whose handling sides ignore the other's layer, read at this step
  };
  struct Contact {
    int a;  // collider ids, a < b
    int b;
    bool trigger;
    // Its stay of this step was left unqueued, as no side would be called while nothing changes
    // (see QuietStays); with the sides left out for the other's layer, for when something does.
    bool quiet = false;
    uint8_t ignoredByLayer = 0;
    uint8_t handled = 0;  // the sides its stay was queued for
    // What the three above were worked out under, None for not at all: while both sides' callers
    // stay as they were, the next stay is queued the same without working them out again.
    QuietStays stayedUnder = QuietStays::None;
    bool operator<(const Contact& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool SamePair(const Contact& o) const { return a == o.a && b == o.b; }
  };
  struct PendingCall {
    Event event;
    bool trigger;
    // Which sides had a handler for the call when it was queued: 1 for self, 2 for other.
    uint8_t handled;
    // The sides left out of `handled` as their sole handler ignores trigger stays from the other's
    // layer: called after all once a layer, the hierarchy or an object changed since queuing.
    uint8_t ignoredByLayer;
    int selfId;
    int otherId;
    // The entries' generations when queued: while an entry's is the same, it holds the collider
    // it held then, alive (a collider leaves its entry before it is released).
    uint32_t selfGeneration;
    uint32_t otherGeneration;
  };
  // A call's receivers, copied before any is called: a handler may attach components or destroy
  // a collider, whose exits notify again. Most calls have one or two.
  using Receivers = SmallList<Ref<Component>, 6>;

  PhysicsWorld() = default;
  void RefreshEntries();
  // The body, and in `found` the body itself: while the lookup holds no object went, so the one
  // found last time is still there and asks the object table nothing.
  static Ref<Rigidbody> AttachedBody(Entry& entry, Rigidbody*& found);
  // Makes the entry's shape and bounds again where they may have changed; false when they are as
  // they were.
  static bool RefreshShape(Entry& entry);
  // RefreshShape's part for a moved transform or changed inputs.
  static bool RemakeShape(Entry& entry, uint32_t moves, const ShapeInputs& inputs);
  void LeaveBroadPhase(int id);
  // The candidate pairs, sorted: pairs whose held bounds meet, on layers the matrix lets collide,
  // with a rigid body on one side where contacts need one, never two parts of one body. Only the pairs of colliders that moved
  // out of their held bounds, or changed layer or body, are found again; true when all of them
  // were found anew (another matrix or rule).
  bool FindCandidatePairs();
  void MarkForPairing(int id);
  void PairAgain(int id);
  static bool CornersMeet(const Entry& a, const Entry& b);
  // A stay for a contact that goes on, `was` as the last step kept it: its queued sides as then
  // where neither side's callers changed (`flags`, both sides' pair flags), else worked out anew.
  void QueueKeptStay(Contact& contact, const Contact& was, uint8_t flags);
  bool Ignores(int a, int b) const { return !ignoredIds_.empty() && ignoredIds_.Test(a, b); }
  // The registered collider's ignored pairs with other registered ones, into ignoredIds_.
  void LearnIgnoredPairs(int id);
  // The id of a collider registered with this world, or -1.
  int IdOf(const Collider* collider) const;
  void Queue(Event event, const Contact& contact);
  // Queues the contact's stay, or marks it quiet where `quiet` lets it be left out.
  void QueueStay(Contact& contact, QuietStays quiet);
  // Which sides take the call (1 self, 2 other), and which pass over stays from the other's layer.
  uint8_t CallersOf(Event event, const Contact& contact, uint8_t& ignoredByLayer) const;
  // Every collider's handlers checked for this step's queuing, into callers_. With
  // `kTakePairFlags`, in the same pass over the entries, every entry's changed, trigger and
  // callers-changed flags into pairFlags_ and its travelled into travelled_, for the walk over
  // the candidates, and its changed flag cleared.
  template <bool kTakePairFlags>
  void CheckAllHandlers();
  void Push(Event event, const Contact& contact, uint8_t handled, uint8_t ignoredByLayer);
  // Every contact goes on, nothing having moved or changed: its stays are queued, or true where
  // the kept ones hold and are to be dispatched as they are.
  bool QueueStillStays();
  bool StillStaysHold() const;
  void DispatchQueued();
  // `layersRead`: the calls' ignoredByLayer were worked out at this step. `quiet`: the stays
  // the calls were queued without, marked in contacts_.
  void Dispatch(const std::vector<PendingCall>& calls, bool layersRead, QuietStays quiet);
  // The quiet stays of contacts_ after the pair `after` (none for -1), as calls in pair order.
  void TakeQuietStays(int64_t after, std::vector<PendingCall>& calls) const;
  // One side (`self`, with entry `id`) of a call; `asQueued` while nothing was attached or switched
  // on or off since.
  void CallSide(int id, Collider* self, Collider* other, const PendingCall& call, bool asQueued);
  void CallQueuedSide(int id, Collider* self, Collider* other, const PendingCall& call);
  // Calls a trigger stay's one or two handlers at once; false where the general path must run.
  bool CallSoleStayHandler(int id, Collider* other, const PendingCall& call, bool asQueued) const;
  // The entry's one or two stay handlers, as checked at this step, nothing released since.
  void CallStayHandlers(const Entry& entry, Collider* other) const;
  void CallTwoStayHandlers(const Entry& entry, Collider* other) const;
  static bool HasSoleStayHandler(const Entry& entry) { return entry.firstStayHandler && !entry.secondStayHandler; }
  // The collider of the entry if it is still the one of that generation, else null.
  Collider* ColliderOf(int id, uint32_t generation) const {
    return generations_[static_cast<size_t>(id)] == generation ? entries_[static_cast<size_t>(id)].collider : nullptr;
  }
  void Notify(Collider* self, Collider* other, Event event, bool trigger);
  // One side of a queued call; `asQueued` while nothing was attached or switched on or off since.
  void NotifyQueued(Collider* self, int id, Collider* other, const PendingCall& call, bool asQueued);
  void Deliver(const Receivers& receivers, Collider* other, Event event, bool trigger);
  // One handler's call; `other` is alive.
  static void Call(Component& component, Collider* other, Event event, bool trigger);
  static void CallTriggerStay(Component& component, Collider* other);
  // Whether the entry's body, kept from this step's refresh, is still there.
  bool BodyAlive(const Entry& entry) const;
  void CollectReceivers(Collider* self, uint8_t bit, Receivers& receivers);
  static void RefreshHandlers(Entry& entry, const GameObject& own, const GameObject* bodyObject);
  // `stamps`: HandlerCheck::Now's, read once for every entry of the check.
  void CheckHandlers(Entry& entry, uint64_t stamps);
  // The entry's handlers, each as it is now, and the sole one of trigger stays if there is one.
  void FindSoleStayHandler(Entry& entry);
  // The entry's handlers, found again once a component was attached, an activity changed or its
  // body (`body`, alive) changed.
  void EnsureHandlers(Entry& entry, const Rigidbody* body);
  void SeparateDynamicBodies();
  // Pushes two dynamic bodies of a solid contact apart where they overlap on the ground.
  void SeparatePair(const Contact& contact);
  static uint64_t PairKey(const Collider* a, const Collider* b);
  void ForgetIgnoredPairs(uint32_t instance);

  std::vector<Entry> entries_;  // indexed by collider id
  // By id, moved on whenever a collider takes or leaves the entry; never reset.
  std::vector<uint32_t> generations_;
  // The lowest free id is taken first, so ids follow the order of creation where they can.
  std::priority_queue<int, std::vector<int>, std::greater<int>> freeIds_;
  std::vector<Rigidbody*> bodies_;
  // One broad phase per layer, so that layers which never meet (the trigger layers of one side,
  // say) never produce candidate pairs at all.
  std::array<std::unique_ptr<SpatialHash>, LayerCollisionMatrix::kLayerCount> broadPhases_;
  // Pairs packed with whether they touched at the last step (PackPair), sorted.
  std::vector<uint64_t> candidates_;
  // By candidate: while its sides' travelled add up to less, its answer is the last test's, its
  // shapes having been further from meeting or parting than they moved since (-inf for none).
  std::vector<double> candidateSure_;
  std::vector<double> mergedSure_;
  std::vector<double> travelled_;  // by id, the entries' travelled as of this step's walk
  // By id, as of this step's walk over the candidates: whether the entry changed, and is a trigger.
  // kPairCallersChanged: what queuing reads of it (Callers) differs from the last check's.
  static constexpr uint8_t kPairChanged = 1, kPairTrigger = 2, kPairCallersChanged = 4;
  std::vector<uint8_t> pairFlags_;
  // The colliders whose pairs are found again at this step: changed, gone, or out of the broad phase.
  std::vector<int> pairing_;
  std::vector<uint8_t> markedForPairing_;  // by id
  std::vector<uint64_t> newPairs_;
  // What the candidates were found under: another matrix or rule finds them all again.
  LayerCollisionMatrix candidateMatrix_;
  bool candidatesNeedRigidbody_ = true;
  bool candidatesKnown_ = false;
  std::vector<uint64_t> sortScratch_;
  std::vector<uint64_t> mergedPairs_;  // the next step's candidates, swapped in
  std::vector<int> regionIds_;
  // By id, the PairAgain call that last took the collider: one met in several cells pairs once,
  // so a wide volume in a crowd does not queue and sort its pairs once per cell. Never reset.
  std::vector<uint64_t> metAt_;
  uint64_t pairAgainCalls_ = 0;
  // What else decides a pair, as of the last step: while it stays, unchanged pairs are not tested.
  uint64_t ignoredRevision_ = 0;
  uint64_t testedIgnoredRevision_ = 0;
  bool testedNeedRigidbody_ = true;
  bool entriesChanged_ = true;  // any entry, at this step's refresh
  uint64_t refreshedUnder_ = 0;  // HandlerCheck's stamps as of the last refresh
  uint64_t step_ = 0;
  std::vector<Contact> contacts_;  // sorted
  std::vector<Contact> found_;
  // The solid contacts among contacts_, by index, as the last walk found them: while contacts_
  // stays as that walk left it (solidContactsRevision_), bodies are parted over these alone.
  std::vector<uint32_t> solidContacts_;  // the first solidCount_ in use
  size_t solidCount_ = 0;
  uint64_t solidContactsRevision_ = ~uint64_t{0};
  std::vector<PendingCall> pending_;
  // What queuing a call reads of each side, by id, as checked at this step: packed, since a step
  // queues a call for each of thousands of contacts in no useful order.
  struct Callers {
    uint32_t ignoredStayLayers = 0;  // the layers whose trigger stays its sole stay handler passes over
    uint8_t calls = 0;  // its handlers' ComponentKind bits together
    uint8_t layer = 0;
    bool operator==(const Callers&) const = default;
  };
  std::vector<Callers> callers_;
  std::vector<uint8_t> callersChanged_;  // by id, kPairCallersChanged where the last check changed them
  QuietStays pendingQuiet_ = QuietStays::None;  // the stays pending_ was queued without
  // The stays of a step in which nothing moved or changed, kept for the next such step: while the
  // contacts, the handlers and every object stay as they were, it dispatches exactly these again.
  struct StillStays {
    std::vector<PendingCall> calls;  // without the stays no side handles (marked in contacts_)
    uint64_t contactsRevision = 0;
    uint64_t structureStamp = 0;
    uint64_t releases = 0;
    uint64_t step = 0;
    bool known = false;
  };
  StillStays still_;
  uint64_t contactsRevision_ = 0;  // moves on with every change of contacts_
  uint64_t dispatchReleases_ = 0;  // the objects gone when the queued calls began
  // The layers and the hierarchy as of queuing: while they stay, a stay ignored by its layer is.
  uint64_t queuedLayerStamp_ = 0;
  uint64_t queuedHierarchyStamp_ = 0;
  PairSet ignoredPairs_;  // by the colliders' instance ids, PairKey
  // The same pairs between registered colliders, by their ids: what a step asks.
  IdPairBits ignoredIds_;
  std::unordered_map<uint32_t, uint32_t> ignoredPerCollider_;  // how many pairs each collider is in
  LayerCollisionMatrix layerMatrix_;
};

}  // namespace Engine
