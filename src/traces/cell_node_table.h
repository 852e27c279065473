#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace tubnet {

// The node that each taken cell of a plane holds, as 1 + its index among the
// nodes (0 where the cell holds none).
//
// Cells are kept in tiles of 16 x 16, each made when a line first enters it,
// and the tiles are found by an open-addressing table. A line passes from a
// cell to its neighbour, so most steps stay in the tile of the step before
// and touch memory next to it: a map keyed by cell would spend most of the
// placing waiting for memory, one probe into a table of every cell per step.
// The memory follows the tiles the lines pass, not the size of the grid.
class CellNodeTable {
public:
  explicit CellNodeTable(std::int32_t column_count)
      : m_tile_columns((static_cast<std::uint64_t>(column_count) + TILE - 1) / TILE) {}

  // The slot of the cell at `row`, `column` (counted from 1) of `plane`.
  // The reference holds until the next call.
  std::uint32_t& node_of(std::int32_t plane, std::int32_t row, std::int32_t column) {
    const auto r = static_cast<std::uint64_t>(row - 1);
    const auto c = static_cast<std::uint64_t>(column - 1);
    const std::uint64_t tile = (r / TILE) * m_tile_columns + c / TILE;
    if (plane != m_last_plane || tile != m_last_tile) {
      m_last_offset = tile_offset(plane, tile);
      m_last_plane = plane;
      m_last_tile = tile;
    }
    return m_cells[m_last_offset + (r % TILE) * TILE + c % TILE];
  }

  // 1 + `index`, as a slot holds it; nodes beyond what a slot counts could
  // not be held in memory anyway.
  static std::uint32_t slot_value(std::size_t index) {
    if (index >= UINT32_MAX) {
      throw std::bad_alloc();
    }
    return static_cast<std::uint32_t>(index + 1);
  }

private:
  static constexpr std::uint64_t TILE = 16;

  struct Tile {
    std::uint64_t tile = 0;
    std::int32_t plane = 0; // 0 for a free entry
    std::size_t offset = 0; // of its cells in m_cells
  };

  // Where the cells of the tile lie, made if it has none yet.
  std::size_t tile_offset(std::int32_t plane, std::uint64_t tile) {
    if (2 * (m_tile_count + 1) > m_tiles.size()) {
      grow();
    }
    Tile& entry = find(plane, tile);
    if (entry.plane == 0) {
      entry = Tile{tile, plane, m_cells.size()};
      m_cells.resize(m_cells.size() + TILE * TILE, 0);
      ++m_tile_count;
    }
    return entry.offset;
  }

  // The entry of the tile, or the free entry where it goes.
  Tile& find(std::int32_t plane, std::uint64_t tile) {
    const std::size_t mask = m_tiles.size() - 1;
    const std::uint64_t key = tile * 0x9E3779B97F4A7C15u + static_cast<std::uint32_t>(plane);
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & mask;
    while (m_tiles[i].plane != 0 && (m_tiles[i].plane != plane || m_tiles[i].tile != tile)) {
      i = (i + 1) & mask;
    }
    return m_tiles[i];
  }

  void grow() {
    std::vector<Tile> old = std::move(m_tiles);
    m_tiles.assign(old.empty() ? 64 : 2 * old.size(), Tile{});
    for (const Tile& entry : old) {
      if (entry.plane != 0) {
        find(entry.plane, entry.tile) = entry;
      }
    }
  }

  std::uint64_t m_tile_columns;
  std::vector<Tile> m_tiles;
  std::size_t m_tile_count = 0;
  std::vector<std::uint32_t> m_cells; // TILE x TILE a tile, along its rows
  std::int32_t m_last_plane = 0;
  std::uint64_t m_last_tile = 0;
  std::size_t m_last_offset = 0;
};

} // namespace tubnet
