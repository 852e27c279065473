#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/model_state.h"
#include "model/read_progress.h"
#include "report/write_control_listing.h"

namespace tubnet {

// Writes the control listing on a thread of its own while the run goes on:
// each layer surface and each node plane as read once it is, and the rest once
// the network is built. The result is the listing that write_control_listing
// writes. Only finish() puts it in place; a run that ends otherwise (an
// inconsistency, a failure) leaves an older listing as it was, and a failure
// of the listing itself is reported only by finish(), as if the listing had
// been written last.
class ListingPipeline final : public ReadProgress {
public:
  // The listing is written at `path`.
  explicit ListingPipeline(const ModelState& model, std::string path = LISTING_FILE_NAME);
  ~ListingPipeline();
  ListingPipeline(const ListingPipeline&) = delete;
  ListingPipeline& operator=(const ListingPipeline&) = delete;

  void surface_read(std::int32_t surface) override;
  void plane_read(std::int32_t plane) override;

  // The network is complete: writes the rest, puts the listing in place, and
  // throws what failed in the writing; returns the warnings of putting it in
  // place (see commit_files).
  std::vector<std::string> finish();

private:
  void write();
  // Waits until `ready` holds or the run is abandoned; false when abandoned.
  template <typename Ready> bool wait_until(Ready ready);
  void tell(const std::function<void()>& change);

  const ModelState& m_model;
  const std::string m_path;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::int32_t m_surfaces_read = 0;
  std::int32_t m_planes_read = 0;
  bool m_network_built = false;
  bool m_abandoned = false;
  std::exception_ptr m_failure;
  std::vector<std::string> m_warnings; // of putting the listing in place
  std::thread m_thread;                // last: started once the rest is in place
};

} // namespace tubnet
