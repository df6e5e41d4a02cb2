#include "platform/physics/SpatialHash.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>

namespace Engine {
namespace {

class SpatialHashTest : public ::testing::Test {
 protected:
  float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine_); }

  Bounds RandomBounds(float spread, float maxSize) {
    return Bounds({Range(-spread, spread), Range(-2, 2), Range(-spread, spread)},
                  {Range(0.1f, maxSize), Range(0.1f, maxSize), Range(0.1f, maxSize)});
  }

  std::vector<BroadPhasePair> BrutePairs() const {
    std::vector<BroadPhasePair> pairs;
    for (auto a = bounds_.begin(); a != bounds_.end(); ++a)
      for (auto b = std::next(a); b != bounds_.end(); ++b)
        if (a->second.Intersects(b->second)) pairs.push_back({a->first, b->first});
    return pairs;
  }

  std::vector<int> BruteRegion(const Bounds& region) const {
    std::vector<int> ids;
    for (const auto& [id, b] : bounds_)
      if (b.Intersects(region)) ids.push_back(id);
    return ids;
  }

  void Put(int id, const Bounds& b) {
    hash_.Insert(id, b);
    bounds_[id] = b;
  }

  // Things put in, moved, dropped and added, each step checked against the brute-force answers.
  void PlayMoves();

  std::mt19937 engine_{12345};
  SpatialHash hash_{2.0f};
  std::map<int, Bounds> bounds_;  // the truth, ordered by id
};

// Cubic cells, and cells taller than anything held with height 0 in their middle (the physics
// world's): the layout of the cells never changes an answer.
TEST_F(SpatialHashTest, PairsAndRegionsMatchBruteForceWhileThingsMove) {
  for (const bool tall : {false, true}) {
    SCOPED_TRACE(tall ? "tall cells" : "cubic cells");
    hash_ = tall ? SpatialHash(2.0f, 1024.0f) : SpatialHash(2.0f);
    bounds_.clear();
    engine_.seed(12345);
    PlayMoves();
  }
}

void SpatialHashTest::PlayMoves() {
  for (int id = 0; id < 300; ++id) Put(id * 7 % 1000, RandomBounds(30, 4));
  Put(5000, Bounds({0, 0, 0}, {200, 1, 200}));  // a ground plane, far past the per-entry cell limit
  for (int step = 0; step < 20; ++step) {
    ASSERT_EQ(hash_.CandidatePairs(), BrutePairs()) << "step " << step;
    for (int q = 0; q < 5; ++q) {
      const Bounds region = RandomBounds(30, 12);
      ASSERT_EQ(hash_.QueryRegion(region), BruteRegion(region)) << "step " << step;
    }
    // Move some a little (mostly within their cells), some far, drop a few and add new ones.
    for (auto& [id, b] : bounds_) {
      if (id == 5000) continue;
      const bool jump = Range(0, 1) < 0.1f;
      b.center += jump ? Vector3(Range(-20, 20), 0, Range(-20, 20))
                       : Vector3(Range(-0.3f, 0.3f), 0, Range(-0.3f, 0.3f));
      ASSERT_TRUE(hash_.Update(id, b));
    }
    for (int drop = 0; drop < 5; ++drop) {
      const auto it = std::next(bounds_.begin(), static_cast<long>(Range(0, 1) * (bounds_.size() - 1)));
      ASSERT_TRUE(hash_.Remove(it->first));
      bounds_.erase(it);
    }
    for (int add = 0; add < 5; ++add) Put(2000 + step * 10 + add, RandomBounds(30, 4));
  }
  EXPECT_EQ(hash_.size(), bounds_.size());
}

TEST_F(SpatialHashTest, InsertUpdateRemoveById) {
  hash_.Insert(3, Bounds({0, 0, 0}, {1, 1, 1}));
  hash_.Insert(1, Bounds({0.5f, 0, 0}, {1, 1, 1}));
  EXPECT_EQ(hash_.CandidatePairs(), (std::vector<BroadPhasePair>{{1, 3}}));

  hash_.Insert(3, Bounds({10, 0, 0}, {1, 1, 1}));  // inserting again moves it
  EXPECT_EQ(hash_.size(), 2u);
  EXPECT_TRUE(hash_.CandidatePairs().empty());
  EXPECT_EQ(hash_.QueryRegion(Bounds({10, 0, 0}, {0.1f, 0.1f, 0.1f})), std::vector<int>{3});

  EXPECT_FALSE(hash_.Update(42, Bounds()));  // unknown ids are not inserted by an update
  EXPECT_FALSE(hash_.Contains(42));
  EXPECT_TRUE(hash_.Remove(3));
  EXPECT_FALSE(hash_.Remove(3));
  EXPECT_EQ(hash_.GetBounds(3), nullptr);
  ASSERT_NE(hash_.GetBounds(1), nullptr);
  EXPECT_EQ(hash_.GetBounds(1)->center, Vector3(0.5f, 0, 0));
}

TEST_F(SpatialHashTest, BadBoundsNeverCrashAndNeverMatch) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  hash_.Insert(1, Bounds({nan, 0, 0}, {1, 1, 1}));
  hash_.Insert(2, Bounds({0, 0, 0}, {1, 1, 1}));
  hash_.Insert(3, Bounds({1e30f, -1e30f, 0}, {1, 1, 1}));  // far outside the packed cell range
  hash_.Insert(4, Bounds({1e30f, -1e30f, 0}, {1, 1, 1}));
  EXPECT_EQ(hash_.CandidatePairs(), (std::vector<BroadPhasePair>{{3, 4}}));
  EXPECT_EQ(hash_.QueryRegion(Bounds({0, 0, 0}, {5, 5, 5})), std::vector<int>{2});
  EXPECT_TRUE(hash_.QueryRegion(Bounds({nan, 0, 0}, {5, 5, 5})).empty());
  hash_.Update(1, Bounds({0, 0, 0}, {1, 1, 1}));
  EXPECT_EQ(hash_.CandidatePairs(), (std::vector<BroadPhasePair>{{1, 2}, {3, 4}}));
}

}  // namespace
}  // namespace Engine
