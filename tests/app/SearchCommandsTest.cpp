/*
 * Drives the category search and the default search through their commands and dialogs, and reads
 * each outcome as the entry count of one address list. Two addresses have a category each and the
 * third has none, so a search by one category leaves 1 of 3.
 */
#include "AppTest.h"
#include "res/ids/WhoCat.h"
#include "rvdb/AccessMgr.h"

namespace {

TEST_F(AppTest, SearchesAndTheDefaultSearchNarrowTheAddressList)
{
    Start();
    Run(Cmd::ViewAddressList);
    for (const char* name : {"Golf", "Work"}) {
        const WhoCatId category = Database().WhoCat().AddItem(WhoCatKind::PersonalCatName, {name, {}}).item;
        AddAddress(name, [&](EntryRecord& record) { record.categories = {category}; });
    }
    AddAddress("Unfiled");
    MNAccessMgr& search = app->Views().CurrentView()->AccessMgr();

    script.ExpectDialog(Dlg::WhoCatSearch, [](QDialog&) { TypeText("g \n"); });
    Run(Cmd::SearchByCategory);
    EXPECT_EQ(search.GetCount(), 1);
    EXPECT_TRUE(IsChecked(Cmd::SearchByCategory));
    Run(Cmd::ClearSearch);
    EXPECT_EQ(search.GetCount(), 3);

    script.ExpectDialog(Dlg::WhoCatSetup, [](QDialog& dialog) {
        TypeText("w ");
        Click(dialog, whocat::SetDefaultSearch);
        Click(dialog, Ctl::Ok);
    });
    script.ExpectMessage(Str::BecomesDefaultSearch, Answer::Yes);
    Run(Cmd::CategorySetup);
    EXPECT_EQ(search.GetCount(), 2);

    // The count goes from 2 back to the 1 of the search by category.
    Run(Cmd::ApplyLastSearch);
    EXPECT_EQ(search.GetCount(), 1);
}

} // namespace
