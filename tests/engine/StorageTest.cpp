/*
 * Checks that a key-value store keeps its data through damaged files, unreadable files and failed
 * writes. Each test saves a few values, spoils the files in a temporary folder, and compares what
 * the store holds with what is on disk. SaveGold waits for the disk, so the files can be touched
 * right after it.
 */
#include <fstream>

#include "engine/core/files/Files.h"
#include "engine/core/files/TemporaryFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

class StorageTest : public EngineTest {
protected:
    StorageTest() { store.Open(file); }

    void SaveGold(int gold) {
        store.SetInt("gold", gold);
        store.Flush();
        store.WaitForDisk();
    }

    // Reads through a second store, so the answer comes from the disk and not from the memory of
    // the first.
    int GoldOnDisk() const {
        KeyValueStore reader;
        reader.Open(file);
        return reader.GetInt("gold");
    }

    // The order matters: the path is made from the folder, and the store, declared last, is
    // destroyed before the folder.
    TemporaryFolder folder;
    const std::string file = folder.Path() / "settings.json";
    KeyValueStore store;
};

TEST_F(StorageTest, UnreadableFilesAreAllKeptAsideAndTheBackupIsUsed) {
    SaveGold(1);
    // The second save leaves 1 in the backup and 2 in the file.
    SaveGold(2);
    for (const char* wreck : {"{\"gold\": ", "[]"}) {
        std::ofstream(file) << wreck;
        store.Open(file);
        // Holds on the second round too, so saving 3 after a recovery must not replace the backup.
        EXPECT_EQ(store.GetInt("gold"), 1);
        SaveGold(3);
    }
    EXPECT_EQ(Files::Read(file + ".unreadable"), "{\"gold\": ");
    EXPECT_EQ(Files::Read(file + ".unreadable.2"), "[]");
    EXPECT_EQ(Errors().size(), 2);
}

TEST_F(StorageTest, ASaveThatCanNotBeReadIsLeftAloneAndNothingIsWrittenOverIt) {
    SaveGold(1);
    SaveGold(2);
    std::filesystem::rename(file, file + ".whole");
    std::filesystem::create_directory(file);  // stands for a file that can not be read for now, even by root
    store.Open(file);
    EXPECT_EQ(store.GetInt("gold"), 1);
    SaveGold(3);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_FALSE(std::filesystem::exists(file + ".unreadable"));
    EXPECT_TRUE(Logged("it is left as it is, its backup is used, and nothing is saved"));

    std::filesystem::remove(file);
    std::filesystem::rename(file + ".whole", file);
    // Neither the backup's 1 nor the later 3 has replaced the 2.
    EXPECT_EQ(GoldOnDisk(), 2);
}

TEST_F(StorageTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    SaveGold(1);
    std::filesystem::create_directory(file + ".new");  // in the draft's way, even for root
    SaveGold(2);
    EXPECT_TRUE(Logged("Can not write"));
    EXPECT_EQ(GoldOnDisk(), 1);

    std::filesystem::remove(file + ".new");
    // Nothing is set or flushed again, so the 2 comes from the earlier write being retried.
    store.WaitForDisk();
    EXPECT_EQ(GoldOnDisk(), 2);
}

}  // namespace
}  // namespace rt
