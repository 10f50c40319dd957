/*
 * Prints a table of values: an error from BuildValueTable goes to `err` as bad input, otherwise
 * one formatted line per row; a failed stream gives an internal failure.
 */
#include "plotane/app/table_command.h"

#include "plotane/app/exit_codes.h"
#include "plotane/app/value_table.h"

namespace plotane::app {

int RunTableCommand(const TableRequest& request, std::ostream& out, std::ostream& err) {
    const auto table = BuildValueTable(request);
    if (const auto* message = std::get_if<std::string>(&table)) {
        err << *message << '\n';
        return ExitBadInput;
    }
    for (const TableRow& row : std::get<std::vector<TableRow>>(table))
        out << FormatTableRow(row) << '\n';
    out.flush();
    return out ? ExitSuccess : ExitInternalFailure;
}

} // namespace plotane::app
