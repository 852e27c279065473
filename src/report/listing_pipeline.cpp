/*
 * Runs the control listing on a second thread while the model is still being read. Progress calls
 * raise counters under the mutex and wake the writer, which waits before each part until its data
 * is there. finish() or the destructor releases the last wait and joins; if no thread could start,
 * finish() writes everything itself.
 */
#include "report/listing_pipeline.h"

#include <system_error>
#include <utility>

#include "report/write_control_listing.h"

namespace tubnet {

ListingPipeline::ListingPipeline(const ModelState& model, std::string path)
    : m_model(model), m_path(std::move(path)) {
  try {
    m_thread = std::thread([this] { write(); });
  } catch (const std::system_error&) {
    // No thread: finish() writes the whole listing.
  }
}

ListingPipeline::~ListingPipeline() {
  if (m_thread.joinable()) {
    // Makes the current and later waits return false, so the join cannot hang on progress that
    // will not come. After finish() the thread is no longer joinable and this is skipped.
    tell([this] { m_abandoned = true; });
    m_thread.join();
  }
}

void ListingPipeline::tell(const std::function<void()>& change) {
  {
    // Changing the state under the lock keeps the writer from missing it between its test and its
    // sleep.
    const std::lock_guard lock(m_mutex);
    change();
  }
  m_changed.notify_one();
}

void ListingPipeline::surface_read(std::int32_t surface) {
  tell([this, surface] { m_surfaces_read = surface; });
}

void ListingPipeline::plane_read(std::int32_t plane) {
  tell([this, plane] { m_planes_read = plane; });
}

std::vector<std::string> ListingPipeline::finish() {
  if (!m_thread.joinable()) {
    return write_control_listing(m_model, m_path);
  }
  tell([this] { m_network_built = true; });
  m_thread.join();
  // The join has ended the writer, so its results are read without the lock.
  if (m_failure) {
    std::rethrow_exception(m_failure);
  }
  return std::move(m_warnings);
}

template <typename Ready> bool ListingPipeline::wait_until(Ready ready) {
  std::unique_lock lock(m_mutex);
  // Being abandoned wins even when the data is ready.
  m_changed.wait(lock, [&] { return m_abandoned || ready(); });
  return !m_abandoned;
}

void ListingPipeline::write() {
  try {
    // An input that fails before its first surface leaves no temporary file.
    if (!wait_until([this] { return m_surfaces_read >= 1; })) {
      return;
    }
    m_warnings = ControlListing(m_model, m_path)
                     .write_in_order([this](ControlListing::Need need, std::int32_t k) {
                       switch (need) {
                       case ControlListing::Need::surface:
                         return wait_until([this, k] { return m_surfaces_read >= k; });
                       case ControlListing::Need::plane:
                         return wait_until([this, k] { return m_planes_read >= k; });
                       case ControlListing::Need::network:
                         return wait_until([this] { return m_network_built; });
                       // Does not block; it only asks whether the run was abandoned.
                       case ControlListing::Need::nothing_more:
                         return wait_until([] { return true; });
                       }
                       return false;
                     });
  } catch (...) {
    // Kept for finish(): a run that fails for another reason first reports that.
    m_failure = std::current_exception();
  }
}

} // namespace tubnet
