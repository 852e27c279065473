#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tubnet {

// Values of a model array as the model read them: one value for all its
// cells, or a value for each. Memory follows the values read, not the cells
// declared: cells are kept only where values have reached them, in stretches
// of cells side by side (a cell outside them is 0.0 as read), and a value
// that the file repeats for many cells (`n*v`) is kept as one run. Values
// come in the order of their cells.
class ModelArray {
public:
  ModelArray() = default;
  ModelArray(const ModelArray& other);
  ModelArray(ModelArray&& other) noexcept { take_from(other); }
  ModelArray& operator=(const ModelArray& other) { return *this = ModelArray(other); }
  ModelArray& operator=(ModelArray&& other) noexcept {
    if (this != &other) {
      take_from(other);
    }
    return *this;
  }

  void make_constant(double value);
  // `count` cells, all 0.0 as read, each multiplied by `factor` and then
  // moved by `shift` as it is read out.
  void make_cells(std::size_t count, double shift, double factor = 1.0);
  bool constant() const { return m_constant; }
  std::size_t cell_count() const { return m_count; }
  // How many cells are kept one by one.
  std::size_t cells_kept() const;
  // How many cells the blocks that keep them hold: what the values cost.
  std::size_t cells_taken() const { return m_cells_taken; }
  // Cell `index`, from 0.
  double operator[](std::size_t index) const {
    double value = 0.0;
    read_out(index, 1, &value);
    return value;
  }
  // The `count` cells from `first` into `out`, as operator[] gives them, in
  // one walk over what is kept.
  void read_out(std::size_t first, std::size_t count, double* out) const;
  // The first cell whose value, as operator[] gives it, `wanted` refuses;
  // none when it takes every value. A run of one value, or of cells that no
  // value reached, is tried once, however long.
  std::optional<std::size_t> first_cell_not(const std::function<bool(double)>& wanted) const;
  // Where cell `index` keeps its value as read.
  double& cell(std::size_t index) { return cells_for(index, 1)[0]; }
  // Where the `count` cells from `first` keep their values as read, side by
  // side, valid until the next call; cells not kept yet are kept from now
  // on, 0.0. `first` is not below that of the call before.
  double* cells_for(std::size_t first, std::size_t count);
  // `count` cells from `first` of one value as read: a run of its own when
  // long.
  void fill(std::size_t first, std::size_t count, double value);

private:
  struct Run {
    std::size_t first;
    std::size_t count;
    double value;
  };
  // Cells from `first` kept side by side from `cells` on.
  struct Stretch {
    std::size_t first;
    std::size_t count;
    double* cells;
  };
  void clear();
  // Takes the values of `other`, which is left without any.
  void take_from(ModelArray& other) noexcept;
  // Room for `count` cells after the last ones handed out, from a new block
  // if the current one lacks it.
  double* take_room(std::size_t count);

  bool m_constant = true;
  double m_value = 0.0; // the value of a constant array, or the shift of the others
  double m_factor = 1.0;
  std::size_t m_count = 0;
  // The stretches' cells live in blocks that never move, so that a growing
  // array is never copied.
  std::vector<std::unique_ptr<double[]>> m_blocks;
  std::size_t m_cells_taken = 0; // of all blocks
  double* m_room = nullptr;      // the current block's first cell not handed out
  std::size_t m_room_left = 0;
  std::vector<Stretch> m_stretches;
  std::vector<Run> m_runs;
};

} // namespace tubnet
