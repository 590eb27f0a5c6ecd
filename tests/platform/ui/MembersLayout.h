#pragma once
// A screen as a new user of the engine would write it: a title, an Arabic
// label that starts with a Latin name, a search box and a list of member rows,
// each with a name and a "Join" button. Written as a layout file on disk.
#include <fstream>
#include <string>

namespace plat::testing {

inline std::string membersLayoutJson(int rows) {
    std::string items;
    for (int i = 0; i < rows; ++i) {
        if (i) items += ",\n";
        const std::string n = std::to_string(i);
        items += R"({"type": "Layout", "name": "row_)" + n +
                 R"(", "size": [600, 80], "bgColor": [40, 60, 90], "children": [
            {"type": "Text", "name": "lab_name_)" +
                 n + R"(", "position": [150, 40], "text": "Member )" + n + R"(", "fontSize": 24},
            {"type": "Button", "name": "btn_join_)" +
                 n + R"(", "position": [520, 40], "normal": "btn_join.png", "size": [120, 56], "title": "Join"}]})";
    }
    return R"({"layout": 1, "root": {"type": "Layout", "name": "members", "size": [640, 960], "children": [
        {"type": "Text", "name": "lab_title", "position": [320, 920], "text": "Alliance members", "fontSize": 32},
        {"type": "Text", "name": "lab_news", "anchor": [1, 0.5], "position": [620, 860], "fontSize": 26,
         "text": "Ali انضم إلى التحالف اليوم"},
        {"type": "EditBox", "name": "edit_search", "position": [320, 790], "size": [360, 48], "background": "edit_bg.png",
         "placeholder": "Search by name", "fontSize": 24},
        {"type": "ListView", "name": "list_members", "position": [20, 40], "size": [600, 700], "itemsMargin": 4,
         "children": [)" +
           items + "]}]}}";
}

inline void writeMembersLayout(const std::string& folder, int rows) {
    std::ofstream(folder + "/members.json") << membersLayoutJson(rows);
}

}  // namespace plat::testing
