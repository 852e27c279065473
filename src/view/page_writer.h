#pragma once

#include <string_view>

#include "text/text_file_writer.h"
#include "view/page_facts.h"
#include "view/view_page.h"

namespace tubnet {

// Writes the page: write_view_page's work, its sections in order
// (page_sections.cpp), each plan by a PlanWriter (plan_writer.h), and the
// parts with files and headers of their own: the links tables
// (link_tables.h) and the charts of the series (series_charts.h).
class PageWriter {
public:
  PageWriter(TextFileWriter& file, const PageContent& content) : m_facts(file, content) {}

  void write();

private:
  void put(std::string_view text) { m_facts.file.put_text(text); }
  void line(std::string_view text) { m_facts.file.put_line(text); }
  void put_head();
  void put_summary();
  void put_warnings();
  void put_line_warnings();
  void put_legend();
  void put_results_summary();
  void put_fit_figures();
  void put_results_legend();
  void put_line_values();

  PageFacts m_facts;
};

} // namespace tubnet
