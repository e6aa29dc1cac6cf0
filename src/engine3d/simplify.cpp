/*
 * Reduces an indexed triangle list by merging vertices into neighbours while the estimated surface
 * error stays within a tolerance. Bad indices are dropped first, then seam and border vertices are
 * locked, and each remaining vertex gathers a quadric from the planes around it. Each pass
 * rebuilds the adjacency, picks the cheapest neighbour per free vertex, applies the merges that do
 * not interfere and compacts the triangles. Passes repeat until no merge is possible. No vertex
 * moves, so the result indexes the caller's original positions.
 */
#include "engine3d/simplify.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>

namespace {

struct Vec {
  double x, y, z;
};

Vec vecSub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Sum of squared distances to planes, weighted by the planes' triangle areas.
struct Quadric {
  double a2 = 0, ab = 0, ac = 0, ad = 0, b2 = 0, bc = 0, bd = 0, c2 = 0, cd = 0, d2 = 0, w = 0;

  // Expects a unit normal n with n.p + d = 0 on the plane. For the plane z = 0 with weight 2, only
  // c2 and w become 2; a point at height 3 then has e = 18, and distance gives the root of 18 / 2,
  // which is 3.
  void addPlane(Vec n, double d, double weight) {
    a2 += weight * n.x * n.x;
    ab += weight * n.x * n.y;
    ac += weight * n.x * n.z;
    ad += weight * n.x * d;
    b2 += weight * n.y * n.y;
    bc += weight * n.y * n.z;
    bd += weight * n.y * d;
    c2 += weight * n.z * n.z;
    cd += weight * n.z * d;
    d2 += weight * d * d;
    w += weight;
  }
  void add(const Quadric& q) {
    a2 += q.a2, ab += q.ab, ac += q.ac, ad += q.ad, b2 += q.b2, bc += q.bc, bd += q.bd;
    c2 += q.c2, cd += q.cd, d2 += q.d2, w += q.w;
  }
  // Root of the weighted mean squared distance of p to the planes.
  double distance(Vec p) const {
    // A vertex with only zero-area triangles has no weight; returning 0 avoids a division by zero
    // and makes it free to merge.
    if (w <= 0) return 0;
    const double e = a2 * p.x * p.x + b2 * p.y * p.y + c2 * p.z * p.z + d2 +
                     2 * (ab * p.x * p.y + ac * p.x * p.z + bc * p.y * p.z + ad * p.x +
                          bd * p.y + cd * p.z);
    // Rounding can push e slightly below zero, which the square root must not see.
    return std::sqrt(std::max(e / w, 0.0));
  }
};

using Tri = std::array<std::uint32_t, 3>;

// Triangles around each vertex, as offsets into one list.
struct Adjacency {
  std::vector<std::uint32_t> start, tris;

  void build(const std::vector<Tri>& t, std::size_t verts) {
    // Counts are stored one slot ahead so that the running sum turns start[v] into the first
    // offset of v and start[v + 1] into its end.
    start.assign(verts + 1, 0);
    for (const Tri& tr : t)
      for (std::uint32_t v : tr) ++start[v + 1];
    for (std::size_t i = 0; i < verts; ++i) start[i + 1] += start[i];
    tris.resize(start[verts]);
    std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
    for (std::size_t k = 0; k < t.size(); ++k)
      for (std::uint32_t v : t[k]) tris[fill[v]++] = std::uint32_t(k);
  }
};

struct Candidate {
  double error;
  std::uint32_t from, to;
};

}  // namespace

std::vector<std::uint16_t> SimplifyTriangles(const float* positions, int no_verts,
                                             const std::uint16_t* tris, int no_tris,
                                             float tolerance) {
  std::vector<std::uint16_t> out;
  if (no_verts <= 0 || no_tris <= 0) return out;
  const std::size_t n = std::size_t(no_verts);
  std::vector<Tri> t;
  t.reserve(std::size_t(no_tris));
  for (int k = 0; k < no_tris; ++k) {
    const Tri tr{tris[3 * k], tris[3 * k + 1], tris[3 * k + 2]};
    if (tr[0] >= n || tr[1] >= n || tr[2] >= n) continue;
    t.push_back(tr);
  }
  auto pos = [&](std::uint32_t v) {
    return Vec{positions[3 * v], positions[3 * v + 1], positions[3 * v + 2]};
  };

  // Vertices sharing a position with another, or on an edge without its opposite, stay.
  std::vector<char> fixed(n, 0);
  {
    std::unordered_map<std::string, std::uint32_t> seen;
    for (std::uint32_t v = 0; v < n; ++v) {
      // The key is the raw 12 bytes of three floats, so only bit-identical positions match; 0.0
      // and -0.0 count as different.
      const auto [it, fresh] =
          seen.emplace(std::string(reinterpret_cast<const char*>(positions + 3 * v), 12), v);
      if (!fresh) fixed[v] = fixed[it->second] = 1;
    }
    std::unordered_map<std::uint64_t, int> edges;
    auto key = [](std::uint32_t a, std::uint32_t b) { return (std::uint64_t(a) << 32) | b; };
    for (const Tri& tr : t)
      for (int k = 0; k < 3; ++k) ++edges[key(tr[k], tr[(k + 1) % 3])];
    for (const auto& [e, count] : edges) {
      const auto a = std::uint32_t(e >> 32), b = std::uint32_t(e & 0xFFFFFFFFu);
      const auto back = edges.find(key(b, a));
      // Inside a consistently wound surface an edge is used once in each direction. Any other
      // count means a border, a mismatched winding or more than two triangles, so both ends are
      // locked.
      if (count != 1 || back == edges.end() || back->second != 1) fixed[a] = fixed[b] = 1;
    }
  }

  std::vector<Quadric> q(n);
  for (const Tri& tr : t) {
    const Vec p0 = pos(tr[0]);
    Vec nrm = cross(vecSub(pos(tr[1]), p0), vecSub(pos(tr[2]), p0));
    const double len = std::sqrt(dot(nrm, nrm));
    if (len <= 0) continue;
    nrm = {nrm.x / len, nrm.y / len, nrm.z / len};
    const double d = -dot(nrm, p0);
    // The cross product's length is twice the triangle's area, hence the half.
    for (std::uint32_t v : tr) q[v].addPlane(nrm, d, len * 0.5);
  }

  std::vector<std::uint32_t> remap(n);
  std::vector<char> touched(n);
  std::vector<std::uint32_t> mark(n, 0);
  std::uint32_t stamp = 0;
  Adjacency adj;
  std::vector<Candidate> cands;
  for (;;) {
    adj.build(t, n);
    cands.clear();
    for (std::uint32_t i = 0; i < n; ++i) {
      if (fixed[i]) continue;
      // Starting from the tolerance makes it the upper limit, inclusive because of the <= below. A
      // best.to still equal to i means no neighbour qualified.
      Candidate best{tolerance, i, i};
      for (std::uint32_t k = adj.start[i]; k < adj.start[i + 1]; ++k)
        for (std::uint32_t j : t[adj.tris[k]]) {
          if (j == i) continue;
          const double e = q[i].distance(pos(j));
          if (e <= best.error) best = {e, i, j};
        }
      if (best.to != i) cands.push_back(best);
    }
    if (cands.empty()) break;
    std::sort(cands.begin(), cands.end(), [](const Candidate& a, const Candidate& b) {
      // Breaking ties by vertex number keeps the order, and so the result, repeatable.
      return a.error < b.error || (a.error == b.error && a.from < b.from);
    });
    for (std::uint32_t v = 0; v < n; ++v) remap[v] = v;
    std::fill(touched.begin(), touched.end(), 0);
    int collapsed = 0;
    for (const Candidate& c : cands) {
      const std::uint32_t i = c.from, j = c.to;
      if (touched[i] || touched[j]) continue;
      // The edge's ends may share only the two vertices across it, or the surface pinches.
      ++stamp;
      for (std::uint32_t k = adj.start[j]; k < adj.start[j + 1]; ++k)
        for (std::uint32_t v : t[adj.tris[k]]) mark[v] = stamp;
      int shared = 0;
      // A second stamp marks vertices already counted, so one that appears in two triangles around
      // i adds to shared only once.
      ++stamp;
      for (std::uint32_t k = adj.start[i]; k < adj.start[i + 1]; ++k)
        for (std::uint32_t v : t[adj.tris[k]])
          if (v != i && v != j && mark[v] == stamp - 1) {
            mark[v] = stamp;
            ++shared;
          }
      if (shared != 2) continue;
      // No triangle left around i may turn over.
      bool flips = false;
      for (std::uint32_t k = adj.start[i]; k < adj.start[i + 1] && !flips; ++k) {
        const Tri& tr = t[adj.tris[k]];
        // Triangles holding both i and j vanish in the merge, so their orientation does not
        // matter.
        if (tr[0] == j || tr[1] == j || tr[2] == j) continue;
        Vec before[3], after[3];
        for (int m = 0; m < 3; ++m) {
          before[m] = pos(tr[m]);
          after[m] = pos(tr[m] == i ? j : tr[m]);
        }
        const Vec n0 = cross(vecSub(before[1], before[0]), vecSub(before[2], before[0]));
        const Vec n1 = cross(vecSub(after[1], after[0]), vecSub(after[2], after[0]));
        flips = dot(n0, n1) <= 0;
      }
      if (flips) continue;
      remap[i] = j;
      // The target takes over the error history of i, so later passes still measure against the
      // original planes.
      q[j].add(q[i]);
      touched[i] = touched[j] = 1;
      // The adjacency still describes the mesh before this merge. Locking the whole ring around i
      // keeps later candidates of this pass from relying on outdated triangles, and keeps remap a
      // single step.
      for (std::uint32_t k = adj.start[i]; k < adj.start[i + 1]; ++k)
        for (std::uint32_t v : t[adj.tris[k]]) touched[v] = 1;
      ++collapsed;
    }
    if (collapsed == 0) break;
    std::size_t kept = 0;
    for (const Tri& tr : t) {
      const Tri r{remap[tr[0]], remap[tr[1]], remap[tr[2]]};
      // Merged triangles with a repeated corner are dropped. Writing in place works because kept
      // never passes the read position.
      if (r[0] != r[1] && r[1] != r[2] && r[0] != r[2]) t[kept++] = r;
    }
    t.resize(kept);
  }

  out.reserve(t.size() * 3);
  // The indices came from 16-bit input and were only swapped for one another, so the cast loses
  // nothing.
  for (const Tri& tr : t)
    for (std::uint32_t v : tr) out.push_back(std::uint16_t(v));
  return out;
}
