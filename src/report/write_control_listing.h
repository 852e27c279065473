#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/model_state.h"

namespace tubnet {

inline constexpr const char* LISTING_FILE_NAME = "TUBNET_CONTROL.LST";

// Writes the listing (TUBNET_CONTROL.LST) at `path` from the complete model:
// banner, counts, layer geometry, the node planes as read, the node numbers
// per cell, the node table, the GEOHEIGHT lines and the tube list.
// Returns the warnings of putting it in place (see commit_files).
std::vector<std::string> write_control_listing(const ModelState& model,
                                               const std::string& path = LISTING_FILE_NAME);

class TextFileWriter;

// The same listing in the order its parts become known, so that it can be
// written while the run goes on: the counts, each layer surface as read, each
// node plane as read, then the network. Opens the temporary file at once;
// only commit() replaces an older listing.
class ControlListing {
public:
  ControlListing(const ModelState& model, const std::string& path);
  ~ControlListing();
  ControlListing(const ControlListing&) = delete;
  ControlListing& operator=(const ControlListing&) = delete;

  // What each part of the listing needs of the model: layer surface k read,
  // node plane k read, or the network built; or nothing beyond what it has,
  // asked between the parts of a long run of equal fields.
  enum class Need { surface, plane, network, nothing_more };
  // Writes every part in the listing's order and puts the listing in place,
  // returning the warnings of that (see commit_files). Before each part it
  // calls `wait(need, k)`, which returns once the model has it, or false to
  // leave the listing unwritten.
  std::vector<std::string> write_in_order(const std::function<bool(Need, std::int32_t)>& wait);

private:
  std::vector<std::string>
  write_parts_in_order(const std::function<bool(Need, std::int32_t)>& wait);
  // Banner, counts and the heading of the layer geometry.
  void put_counts();
  // What layer surface `surface` adds to the layer geometry, surfaces in
  // order; after the last, the heading of the node planes as read.
  void put_surface(std::int32_t surface);
  // Node plane `plane` as read, planes in order.
  void put_plane(std::int32_t plane);
  // The node numbers of every plane, the counts and the three tables.
  void put_network_part();
  [[nodiscard]] std::vector<std::string> commit();

  const ModelState& m_model;
  std::unique_ptr<TextFileWriter> m_file;
  // Whether the listing is still wanted (see Need::nothing_more).
  std::function<bool()> m_still_wanted = [] { return true; };
};

} // namespace tubnet
