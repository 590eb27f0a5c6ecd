#pragma once
// Two remembered flags of the login history, kept in the local settings so
// that they survive across runs: a server was chosen on this device, and a
// role was chosen by hand in the role window.
namespace varo {

class PlayerRecord {
public:
    static constexpr const char* kServerSelectedKey = "isServerSelected";
    static constexpr const char* kRoleSelectedKey = "isRoleSelected";

    // Reads both flags from the settings.
    PlayerRecord();

    void markServerIsSelected();
    void markRoleIsSelected();
    bool getServerIsSelected() const { return serverSelected_; }
    bool getRoleIsSelected() const { return roleSelected_; }
    // Both flags false, in memory and in the settings.
    void clearPlayerTrace();

private:
    static void markOnce(const char* key, bool& flag);

    bool serverSelected_ = false;
    bool roleSelected_ = false;
};

}  // namespace varo
