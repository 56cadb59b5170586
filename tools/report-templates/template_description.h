#pragma once
// The readable description of the stored report templates
// (resources/reports/reports.txt): a shared layout, then one block per
// template with its title, data set and columns.
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/report_template.h"

struct TTemplateDescription {
    std::string Guid;
    TfrReportTemplate Template;
};

// Raises Exception "line N: ..." for a line it cannot read.
std::vector<TTemplateDescription> ParseTemplateDescriptions(std::string_view Text);
