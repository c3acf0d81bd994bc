<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="%1 %2">
        <translation>%1 %2</translation>
    </message>
    <message id="abort">
        <translation>Abort</translation>
    </message>
    <message id="aboutdialog_caption">
        <translation>About</translation>
    </message>
    <message id="aboutdialog_client">
        <translation>%1 for %2</translation>
    </message>
    <message id="aboutdialog_clientype_regular">
        <translation>Quarn Client</translation>
    </message>
    <message id="aboutdialog_copyright">
        <translation>Copyright %1 Brakkon. All rights reserved.</translation>
    </message>
    <message id="aboutdialog_licenses">
        <translation>Licences</translation>
    </message>
    <message id="aboutdialog_linux">
        <translation>Linux</translation>
    </message>
    <message id="aboutdialog_macosx">
        <translation>macOS</translation>
    </message>
    <message id="aboutdialog_version">
        <translation>Version %1</translation>
    </message>
    <message id="aboutdialog_website">
        <translation>Home Page</translation>
    </message>
    <message id="aboutdialog_windows">
        <translation>Windows</translation>
    </message>
    <message id="accept">
        <translation>Accept</translation>
    </message>
    <message id="account_theft_reason_caption">
        <translation>Account theft</translation>
    </message>
    <message id="account_theft_statement_example">
        <translation>A statement or text that counts as: account theft.</translation>
    </message>
    <message id="action_column_header">
        <translation>Action</translation>
    </message>
    <message id="actionbar">
        <translation>Action Bar</translation>
    </message>
    <message id="actionbar_assign_object_dialog_caption">
        <translation>Assign Object to %1</translation>
    </message>
    <message id="actionbar_assign_object_dialog_caption_short">
        <translation>Assign Object</translation>
    </message>
    <message id="actionbar_assign_passiveability_dialog_caption">
        <translation>Assign Passive Ability to %1</translation>
    </message>
    <message id="actionbar_assign_passiveability_dialog_caption_short">
        <translation>Assign Passive Ability</translation>
    </message>
    <message id="actionbar_assign_passiveability_dialog_no_passiveability_selected">
        <translation>No passive ability selected.</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_caption">
        <translation>Assign Spell to %1</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_caption_short">
        <translation>Assign Spell</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_label_parameters">
        <translation>Parameters:</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_label_showonlyknownspells">
        <translation>Show only known spells</translation>
    </message>
    <message id="actionbar_assign_spell_dialog_no_spell_selected">
        <translation>No spell selected.</translation>
    </message>
    <message id="actionbar_assign_text_dialog_caption">
        <translation>Assign Text to %1</translation>
    </message>
    <message id="actionbar_assign_text_dialog_caption_short">
        <translation>Assign Text</translation>
    </message>
    <message id="actionbar_button_begin_tooltip">
        <translation>Scroll to the first button</translation>
    </message>
    <message id="actionbar_button_end_tooltip">
        <translation>Scroll to the last button</translation>
    </message>
    <message id="actionbar_button_identifier">
        <translation>Button %1.%2</translation>
    </message>
    <message id="actionbar_button_left_tooltip">
        <translation>Scroll left</translation>
    </message>
    <message id="actionbar_button_locked_tooltip">
        <translation>Action bars are locked. Click to unlock them.</translation>
    </message>
    <message id="actionbar_button_no_scroll">
        <translation>All buttons are shown.</translation>
    </message>
    <message id="actionbar_button_right_tooltip">
        <translation>Scroll right</translation>
    </message>
    <message id="actionbar_button_unlocked_tooltip">
        <translation>Action bars are unlocked. Click to lock them.</translation>
    </message>
    <message id="actionbar_contextmenu_assign">
        <translation>Assign %1</translation>
    </message>
    <message id="actionbar_contextmenu_clear_action">
        <translation>Clear Action</translation>
    </message>
    <message id="actionbar_contextmenu_edit">
        <translation>Edit %1</translation>
    </message>
    <message id="actionbar_contextmenu_hotkey">
        <translation>Hotkey</translation>
    </message>
    <message id="actionbar_contextmenu_object">
        <translation>Object</translation>
    </message>
    <message id="actionbar_contextmenu_passiveability">
        <translation>Passive Ability</translation>
    </message>
    <message id="actionbar_contextmenu_spell">
        <translation>Spell</translation>
    </message>
    <message id="actionbar_contextmenu_text">
        <translation>Text</translation>
    </message>
    <message id="actionbar_lenshelp">
        <translation>Drag spells, objects and texts onto the action bars, or right-click a button to assign an action or a hotkey.</translation>
    </message>
    <message id="actionbar_lenshelp_caption">
        <translation>Action Bars</translation>
    </message>
    <message id="actionbar_tooltip_equip_object">
        <translation>Equip %1</translation>
    </message>
    <message id="actionbar_tooltip_label_action">
        <translation>Action</translation>
    </message>
    <message id="actionbar_tooltip_label_amount">
        <translation>Amount</translation>
    </message>
    <message id="actionbar_tooltip_label_formula">
        <translation>Words</translation>
    </message>
    <message id="actionbar_tooltip_label_hotkeys">
        <translation>Hotkeys</translation>
    </message>
    <message id="actionbar_tooltip_label_passiveability">
        <translation>Passive Ability</translation>
    </message>
    <message id="actionbar_tooltip_label_sendautomatically">
        <translation>Send automatically</translation>
    </message>
    <message id="actionbar_tooltip_mana_variable">
        <translation>variable</translation>
    </message>
    <message id="actionbar_tooltip_object_name_dummy">
        <translation>an object</translation>
    </message>
    <message id="actionbar_tooltip_object_name_with_tier">
        <translation>%1 (tier %2)</translation>
    </message>
    <message id="actionbar_tooltip_spell_action">
        <translation>Cast %1</translation>
    </message>
    <message id="actionbar_tooltip_text_action">
        <translation>Say "%1"</translation>
    </message>
    <message id="actionbar_tooltip_unequip_object">
        <translation>Unequip %1</translation>
    </message>
    <message id="actionbar_tooltip_use_object">
        <translation>Use %1</translation>
    </message>
    <message id="actionbar_tooltip_use_object_on_target">
        <translation>Use %1 on target</translation>
    </message>
    <message id="actionbar_tooltip_use_object_on_yourself">
        <translation>Use %1 on yourself</translation>
    </message>
    <message id="actionbar_tooltip_use_object_with_crosshair">
        <translation>Use %1 with crosshair</translation>
    </message>
    <message id="activate_blacklist_list">
        <translation>Ignore the characters on the list</translation>
    </message>
    <message id="activate_whitelist_list">
        <translation>Never ignore the characters on the list</translation>
    </message>
    <message id="active_raid_tooltip">
        <translation>Raid in progress</translation>
    </message>
    <message id="add">
        <translation>Add</translation>
    </message>
    <message id="add_details_character">
        <translation>Add details about %1</translation>
    </message>
    <message id="add_details_statement">
        <translation>Add details to the statement</translation>
    </message>
    <message id="add_details_text">
        <translation>Add details to the text</translation>
    </message>
    <message id="add_hokey_preset_caption">
        <translation>Add Hotkey Preset</translation>
    </message>
    <message id="advertising_brand_name_example">
        <translation>A name that counts as: advertising a brand, product or service.</translation>
    </message>
    <message id="advertising_brand_reason_caption">
        <translation>Advertising a brand, product or service</translation>
    </message>
    <message id="advertising_brand_statement_example">
        <translation>A statement or text that counts as: advertising a brand, product or service.</translation>
    </message>
    <message id="advertising_money_name_example">
        <translation>A name that counts as: advertising trades for real money.</translation>
    </message>
    <message id="advertising_money_reason_caption">
        <translation>Advertising trades for real money</translation>
    </message>
    <message id="advertising_money_statement_example">
        <translation>A statement or text that counts as: advertising trades for real money.</translation>
    </message>
    <message id="advertising_rl_name_example">
        <translation>A name that counts as: advertising something in real life.</translation>
    </message>
    <message id="advertising_rl_reason_caption">
        <translation>Advertising something in real life</translation>
    </message>
    <message id="advertising_rl_statement_example">
        <translation>A statement or text that counts as: advertising something in real life.</translation>
    </message>
    <message id="add_new_vip_caption">
        <translation>Add to VIP List</translation>
    </message>
    <message id="add_new_vip_group_caption">
        <translation>Add VIP Group (%1 left)</translation>
    </message>
    <message id="add_new_vip_group_text">
        <translation>Please enter a group name:</translation>
    </message>
    <message id="add_new_vip_text">
        <translation>Please enter a character name:</translation>
    </message>
    <message id="all">
        <translation>All</translation>
    </message>
    <message id="all_trader">
        <translation>All traders</translation>
    </message>
    <message id="allow_permanently">
        <translation>Permanently</translation>
    </message>
    <message id="allow_vip_messages">
        <translation>Never ignore VIPs</translation>
    </message>
    <message id="antialiasingmode_antialiasing">
        <translation>Smooth</translation>
    </message>
    <message id="antialiasingmode_none">
        <translation>None</translation>
    </message>
    <message id="antialiasingmode_retro">
        <translation>Retro (sharp pixels)</translation>
    </message>
    <message id="any">
        <translation>Any</translation>
    </message>
    <message id="applicable_law_reason_caption">
        <translation>Breaking applicable law</translation>
    </message>
    <message id="applicable_law_statement_example">
        <translation>A statement or text that counts as: breaking applicable law.</translation>
    </message>
    <message id="apply">
        <translation>Apply</translation>
    </message>
    <message id="area_donation_text">
        <translation>%1 / %2 gold</translation>
    </message>
    <message id="area_value_tooltip">
        <translation>Area Values</translation>
    </message>
    <message id="area_value_tooltip_no_values">
        <translation>No area has received donations yet.</translation>
    </message>
    <message id="asset_file_corrupted_please_restart">
        <translation>A game file is damaged. Please restart the client to repair it.</translation>
    </message>
    <message id="attacking_brakkon_reason_caption">
        <translation>Attacking Brakkon's services</translation>
    </message>
    <message id="attacking_brakkon_statement_example">
        <translation>A statement or text that counts as: attacking brakkon's services.</translation>
    </message>
    <message id="axe_fighting">
        <translation>Axe Fighting</translation>
    </message>
    <message id="back">
        <translation>Back</translation>
    </message>
    <message id="badly_formatted_nonsensical_reason_caption">
        <translation>Badly formatted or nonsensical</translation>
    </message>
    <message id="badly_formatted_nonsensical_statement_example">
        <translation>A statement or text that counts as: badly formatted or nonsensical.</translation>
    </message>
    <message id="battlelist_can_not_open_more">
        <translation>You cannot open any more battle lists.</translation>
    </message>
    <message id="battlelist_caption">
        <translation>Battle List</translation>
    </message>
    <message id="battlelist_configure_menuentry_druids">
        <translation>Druids</translation>
    </message>
    <message id="battlelist_configure_menuentry_knights">
        <translation>Knights</translation>
    </message>
    <message id="battlelist_configure_menuentry_monsters">
        <translation>Monsters</translation>
    </message>
    <message id="battlelist_configure_menuentry_non_skulled_players">
        <translation>Non-Skulled Players</translation>
    </message>
    <message id="battlelist_configure_menuentry_npcs">
        <translation>NPCs</translation>
    </message>
    <message id="battlelist_configure_menuentry_own_guild">
        <translation>Members of Own Guild</translation>
    </message>
    <message id="battlelist_configure_menuentry_paladins">
        <translation>Paladins</translation>
    </message>
    <message id="battlelist_configure_menuentry_party_members">
        <translation>Party Members</translation>
    </message>
    <message id="battlelist_configure_menuentry_player_summons">
        <translation>Player Summons</translation>
    </message>
    <message id="battlelist_configure_menuentry_players">
        <translation>Players</translation>
    </message>
    <message id="battlelist_configure_menuentry_prefix_hide">
        <translation>Hide</translation>
    </message>
    <message id="battlelist_configure_menuentry_prefix_show">
        <translation>Show</translation>
    </message>
    <message id="battlelist_configure_menuentry_sorcerers">
        <translation>Sorcerers</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_age_ascending">
        <translation>Sort by Display Time Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_age_descending">
        <translation>Sort by Display Time Descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_distance_ascending">
        <translation>Sort by Distance Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_distance_descending">
        <translation>Sort by Distance Descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_hitpoints_ascending">
        <translation>Sort by Hit Points Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_hitpoints_descending">
        <translation>Sort by Hit Points Descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_name_ascending">
        <translation>Sort by Name Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_name_descending">
        <translation>Sort by Name Descending</translation>
    </message>
    <message id="battlelist_configure_tooltip">
        <translation>Configure the battle list</translation>
    </message>
    <message id="battlelist_hide_filters_tooltip">
        <translation>Hide the filter buttons</translation>
    </message>
    <message id="battlelist_lenshelp">
        <translation>Lists the creatures around you. Click a creature to attack it, right-click it for more actions; the buttons below the caption filter the list.</translation>
    </message>
    <message id="battlelist_make_primary">
        <translation>Set as Primary Battle List</translation>
    </message>
    <message id="battlelist_need_premium">
        <translation>You need a premium account to open another battle list.</translation>
    </message>
    <message id="battlelist_open_secondary">
        <translation>Open New Battle List</translation>
    </message>
    <message id="battlelist_party_can_not_open_more">
        <translation>You cannot open the party list while this many battle lists are open.</translation>
    </message>
    <message id="battlelist_party_caption">
        <translation>Party List</translation>
    </message>
    <message id="battlelist_party_lenshelp">
        <translation>Lists the members of your party who are around you. Right-click a member for more actions.</translation>
    </message>
    <message id="battlelist_rename">
        <translation>Rename</translation>
    </message>
    <message id="battlelist_rename_text">
        <translation>Enter a new name for this battle list:</translation>
    </message>
    <message id="battlelist_show_filters_tooltip">
        <translation>Show the filter buttons</translation>
    </message>
    <message id="bestiary_tracker_add_creature_tooltip">
        <translation>Open the bestiary to track more creatures</translation>
    </message>
    <message id="bestiary_tracker_caption">
        <translation>Bestiary Tracker</translation>
    </message>
    <message id="bestiary_tracker_options_tooltip">
        <translation>Sort order</translation>
    </message>
    <message id="bestiary_tracker_sort_ascending">
        <translation>Ascending</translation>
    </message>
    <message id="bestiary_tracker_sort_descending">
        <translation>Descending</translation>
    </message>
    <message id="bestiary_tracker_sort_name">
        <translation>Sort by name</translation>
    </message>
    <message id="bestiary_tracker_sort_percentage">
        <translation>Sort by completion</translation>
    </message>
    <message id="bestiary_tracker_sort_remaining">
        <translation>Sort by remaining kills</translation>
    </message>
    <message id="bestiary_tracker_stop_tracking">
        <translation>Stop tracking %1</translation>
    </message>
    <message id="bestiary_tracker_widget_lenshelp">
        <translation>Lists the creatures you track in the bestiary with your kills and the stages unlocked. Click a creature to open it in the bestiary, right-click it to stop tracking it.</translation>
    </message>
    <message id="bestiary_tracker_widget_lenshelp_caption">
        <translation>Bestiary Tracker</translation>
    </message>
    <message id="blacklist_cpation">
        <translation>Ignored Characters</translation>
    </message>
    <message id="blessing_adventurers_blessing">
        <translation>Wanderer's Blessing</translation>
    </message>
    <message id="blessing_blood_of_the_mountain">
        <translation>Oath of the Deep Stone</translation>
    </message>
    <message id="blessing_embrace_of_quarn">
        <translation>Embrace of Quarn</translation>
    </message>
    <message id="blessing_fire_of_the_suns">
        <translation>Flame of the Twin Dawn</translation>
    </message>
    <message id="blessing_heart_of_the_mountain">
        <translation>Stoneheart Vow</translation>
    </message>
    <message id="blessing_spark_of_the_phoenix">
        <translation>Ember of Return</translation>
    </message>
    <message id="blessing_spritual_shielding">
        <translation>Warding Spirit</translation>
    </message>
    <message id="blessing_twist_of_fate">
        <translation>Fortune's Turn</translation>
    </message>
    <message id="blessing_wisdom_of_solitude">
        <translation>Quiet Wisdom</translation>
    </message>
    <message id="blessings_dialog_adventurers_blessing">
        <translation>You are protected by the Wanderer's Blessing.</translation>
    </message>
    <message id="blessings_dialog_amulet_of_loss">
        <translation>You wear an amulet that protects your equipment if you die.</translation>
    </message>
    <message id="blessings_dialog_amulet_of_loss_disabled_by_skull">
        <translation>Your skull prevents your protective amulet from working.</translation>
    </message>
    <message id="blessings_dialog_backpack_loss">
        <translation>Chance to lose your backpack: %1%</translation>
    </message>
    <message id="blessings_dialog_backpack_loss_pvp_pve">
        <translation>Chance to lose your backpack: %1% (by players), %2% (by creatures)</translation>
    </message>
    <message id="blessings_dialog_buy_in_store_tooltip">
        <translation>Buy %1 in the store</translation>
    </message>
    <message id="blessings_dialog_caption">
        <translation>Blessings</translation>
    </message>
    <message id="blessings_dialog_charges_tooltip">
        <translation>Charges held: %1. Bought in the store: %2.</translation>
    </message>
    <message id="blessings_dialog_charges_value">
        <translation>Held: %1
Bought: %2</translation>
    </message>
    <message id="blessings_dialog_death_penalty_header">
        <translation>Death Penalty</translation>
    </message>
    <message id="blessings_dialog_history_event_header">
        <translation>Event</translation>
    </message>
    <message id="blessings_dialog_history_header">
        <translation>History</translation>
    </message>
    <message id="blessings_dialog_inventory_header">
        <translation>Your Blessings</translation>
    </message>
    <message id="blessings_dialog_promotion_header">
        <translation>Premium and Promotion</translation>
    </message>
    <message id="blessings_dialog_has_skull">
        <translation>You carry a skull: blessings do not protect you.</translation>
    </message>
    <message id="blessings_dialog_items_loss">
        <translation>Chance to lose each other item: %1%</translation>
    </message>
    <message id="blessings_dialog_items_loss_pvp_pve">
        <translation>Chance to lose each other item: %1% (by players), %2% (by creatures)</translation>
    </message>
    <message id="blessings_dialog_nopremium_promoted">
        <translation>Without premium time your promotion does not reduce your death penalty.</translation>
    </message>
    <message id="blessings_dialog_nopremium_unpromoted">
        <translation>A promotion with premium time would reduce your death penalty by %1%.</translation>
    </message>
    <message id="blessings_dialog_premium_promoted">
        <translation>Your promotion reduces your death penalty by %1%.</translation>
    </message>
    <message id="blessings_dialog_premium_unpromoted">
        <translation>A promotion would reduce your death penalty by %1%.</translation>
    </message>
    <message id="blessings_dialog_pve_death">
        <translation>Penalty when killed by creatures: %1%</translation>
    </message>
    <message id="blessings_dialog_pvp_death_range_chance">
        <translation>Penalty when killed by players: %1% to %2%</translation>
    </message>
    <message id="blessings_dialog_pvp_death_single_chance">
        <translation>Penalty when killed by players: %1%</translation>
    </message>
    <message id="bosstiary_archfoe">
        <translation>Archfoe</translation>
    </message>
    <message id="bosstiary_bane">
        <translation>Bane</translation>
    </message>
    <message id="bosstiary_bosspoints_boosted_boss_text">
        <translation>Boosted Boss</translation>
    </message>
    <message id="bosstiary_bosspoints_current_killbonus_text">
        <translation>Kill bonus: %1%</translation>
    </message>
    <message id="bosstiary_bosspoints_current_lootbonus_text">
        <translation>Current loot bonus: %1%</translation>
    </message>
    <message id="bosstiary_bosspoints_progress_caption">
        <translation>Boss Points</translation>
    </message>
    <message id="bosstiary_bosspoints_text">
        <translation>%1 / %2 boss points</translation>
    </message>
    <message id="bosstiary_bosspoints_unlock_lootbonus_text">
        <translation>Next loot bonus: %1%</translation>
    </message>
    <message id="bosstiary_bosspoints_unlock_lootbonus_tooltip">
        <translation>More boss points raise the loot bonus of the bosses in your slots.</translation>
    </message>
    <message id="bosstiary_caption_configured_slot">
        <translation>Boss Slot</translation>
    </message>
    <message id="bosstiary_caption_selection_button">
        <translation>Select</translation>
    </message>
    <message id="bosstiary_caption_selection_slot">
        <translation>Choose a Boss</translation>
    </message>
    <message id="bosstiary_caption_slot_not_active">
        <translation>Locked Slot</translation>
    </message>
    <message id="bosstiary_configured_slot_boosted">
        <translation>This boss is boosted today.</translation>
    </message>
    <message id="bosstiary_configured_slot_clear_button">
        <translation>Clear</translation>
    </message>
    <message id="bosstiary_configured_slot_clear_button_tooltip">
        <translation>Takes the boss out of this slot for the gold shown.</translation>
    </message>
    <message id="bosstiary_configured_slot_lootbonus_text">
        <translation>Loot bonus: %1%</translation>
    </message>
    <message id="bosstiary_expertise">
        <translation>Expertise</translation>
    </message>
    <message id="bosstiary_expertise_explanation_tooltip">
        <translation>Bosses whose kills have reached the expertise grade, but not yet mastery</translation>
    </message>
    <message id="bosstiary_few_kills">
        <translation>Few kills</translation>
    </message>
    <message id="bosstiary_filter_header">
        <translation>Show bosses</translation>
    </message>
    <message id="bosstiary_free_podium_received">
        <translation>Boss Podium Received</translation>
    </message>
    <message id="bosstiary_mastery">
        <translation>Mastery</translation>
    </message>
    <message id="bosstiary_mastery_explanation_tooltip">
        <translation>Bosses whose kills have reached the mastery grade</translation>
    </message>
    <message id="bosstiary_nemesis">
        <translation>Nemesis</translation>
    </message>
    <message id="bosstiary_no_kills">
        <translation>No kills</translation>
    </message>
    <message id="bosstiary_prowess">
        <translation>Prowess</translation>
    </message>
    <message id="bosstiary_prowess_explanation_tooltip">
        <translation>Bosses whose kills have reached the prowess grade, but not yet expertise</translation>
    </message>
    <message id="bosstiary_rarity_tooltip">
        <translation>%1: %2 boss points at prowess, %3 at expertise and %4 at mastery</translation>
    </message>
    <message id="bosstiary_slot_not_active_text">
        <translation>This slot opens once you have %1 boss points.</translation>
    </message>
    <message id="bosstiary_slot_not_active_text_first_slot">
        <translation>Your first boss slot opens once you have %1 boss points.</translation>
    </message>
    <message id="bosstiary_total_kills">
        <translation>Total kills: %1</translation>
    </message>
    <message id="bosstiary_unknown_boss_name">
        <translation>Unknown boss</translation>
    </message>
    <message id="bosstracker_caption">
        <translation>Boss Tracker</translation>
    </message>
    <message id="bosstracker_lenshelp">
        <translation>Lists the bosses you have unlocked in the bosstiary with the time until you can fight each of them again. Click a boss to open the bosstiary at it.</translation>
    </message>
    <message id="bosstracker_lenshelp_caption">
        <translation>Boss Tracker</translation>
    </message>
    <message id="bosstracker_no_cooldown">
        <translation>Ready</translation>
    </message>
    <message id="bosstracker_no_unlocked_bosses">
        <translation>You have not unlocked any bosses in the bosstiary yet.</translation>
    </message>
    <message id="bosstracker_options_tooltip">
        <translation>Sort the bosses</translation>
    </message>
    <message id="bosstracker_sort_name">
        <translation>Sort by Name</translation>
    </message>
    <message id="bosstracker_sort_remaining_cooldown">
        <translation>Sort by Remaining Cooldown</translation>
    </message>
    <message id="bottom">
        <translation>Bottom</translation>
    </message>
    <message id="bought_by">
        <translation>bought by</translation>
    </message>
    <message id="boycott_brakkon_reason_caption">
        <translation>Calling for a boycott of Brakkon</translation>
    </message>
    <message id="boycott_brakkon_statement_example">
        <translation>A statement or text that counts as: calling for a boycott of brakkon.</translation>
    </message>
    <message id="bug_abuse_reason_caption">
        <translation>Abusing a bug</translation>
    </message>
    <message id="bug_abuse_statement_example">
        <translation>A statement or text that counts as: abusing a bug.</translation>
    </message>
    <message id="bugreport_caption">
        <translation>Report a Bug</translation>
    </message>
    <message id="bugreport_description">
        <translation>Choose what kind of bug you found and describe it.</translation>
    </message>
    <message id="bugreport_not_authorised">
        <translation>You are not allowed to report bugs on this game world.</translation>
    </message>
    <message id="bugreport_type_map">
        <translation>Map</translation>
    </message>
    <message id="bugreport_type_other">
        <translation>Other</translation>
    </message>
    <message id="bugreport_type_technical">
        <translation>Technical</translation>
    </message>
    <message id="bugreport_type_typo">
        <translation>Typo</translation>
    </message>
    <message id="buttonbar_analyticsselector_close_tooltip">
        <translation>Close Analytics Selector</translation>
    </message>
    <message id="buttonbar_analyticsselector_open_tooltip">
        <translation>Open Analytics Selector</translation>
    </message>
    <message id="buttonbar_battlewidget_close_tooltip">
        <translation>Close Battle List</translation>
    </message>
    <message id="buttonbar_battlewidget_open_tooltip">
        <translation>Open Battle List</translation>
    </message>
    <message id="buttonbar_bestiarytracker_close_tooltip">
        <translation>Close Bestiary Tracker</translation>
    </message>
    <message id="buttonbar_bestiarytracker_open_tooltip">
        <translation>Open Bestiary Tracker</translation>
    </message>
    <message id="buttonbar_bossslots_open_tooltip">
        <translation>Open Boss Slots</translation>
    </message>
    <message id="buttonbar_bosstiary_open_tooltip">
        <translation>Open Bosstiary</translation>
    </message>
    <message id="buttonbar_control_buttons_hide_tooltip">
        <translation>Hide Control Buttons</translation>
    </message>
    <message id="buttonbar_control_buttons_show_tooltip">
        <translation>Show Control Buttons</translation>
    </message>
    <message id="buttonbar_cyclopedia_tooltip">
        <translation>Open Cyclopedia</translation>
    </message>
    <message id="buttonbar_exaltation_forge_open_tooltip">
        <translation>Open Exaltation Forge</translation>
    </message>
    <message id="buttonbar_highscores_open_tooltip">
        <translation>Open Highscores</translation>
    </message>
    <message id="buttonbar_imbuementtrackerwidget_close_tooltip">
        <translation>Close Imbuement Tracker</translation>
    </message>
    <message id="buttonbar_imbuementtrackerwidget_open_tooltip">
        <translation>Open Imbuement Tracker</translation>
    </message>
    <message id="buttonbar_leaderboard_close_tooltip">
        <translation>Close Tournament Leaderboard</translation>
    </message>
    <message id="buttonbar_leaderboard_disabled_tooltip">
        <translation>The tournament leaderboard is only available on tournament worlds.</translation>
    </message>
    <message id="buttonbar_leaderboard_open_tooltip">
        <translation>Open Tournament Leaderboard</translation>
    </message>
    <message id="buttonbar_leave_game_tooltip">
        <translation>Leave Game</translation>
    </message>
    <message id="buttonbar_lenshelp_analytics">
        <translation>Opens or closes the analytics selector, from which you open the hunting analysers.</translation>
    </message>
    <message id="buttonbar_lenshelp_battle">
        <translation>Opens or closes the battle list, which shows the creatures around you.</translation>
    </message>
    <message id="buttonbar_lenshelp_bestiarytracker">
        <translation>Opens or closes the bestiary tracker, which follows the creatures you track.</translation>
    </message>
    <message id="buttonbar_lenshelp_bossslots">
        <translation>Opens the boss slots of the cyclopedia.</translation>
    </message>
    <message id="buttonbar_lenshelp_bosstiary">
        <translation>Opens the bosstiary.</translation>
    </message>
    <message id="buttonbar_lenshelp_caption">
        <translation>Button Bar</translation>
    </message>
    <message id="buttonbar_lenshelp_compendium">
        <translation>Opens the news. The button glows while there is news you have not read.</translation>
    </message>
    <message id="buttonbar_lenshelp_cyclopedia">
        <translation>Opens the cyclopedia.</translation>
    </message>
    <message id="buttonbar_lenshelp_dailyreward">
        <translation>Opens the reward wall. The button glows while a daily reward is waiting.</translation>
    </message>
    <message id="buttonbar_lenshelp_drop_down_button">
        <translation>Shows or hides the options and logout buttons.</translation>
    </message>
    <message id="buttonbar_lenshelp_exaltation_forge">
        <translation>Opens the exaltation forge.</translation>
    </message>
    <message id="buttonbar_lenshelp_highscores">
        <translation>Opens the highscores.</translation>
    </message>
    <message id="buttonbar_lenshelp_imbuementtrackerwidget">
        <translation>Opens or closes the imbuement tracker, which shows how long your imbuements last.</translation>
    </message>
    <message id="buttonbar_lenshelp_lenshelp">
        <translation>Switches the lens help on: point at any part of the window to learn what it does.</translation>
    </message>
    <message id="buttonbar_lenshelp_logout">
        <translation>Leaves the game and returns to the character list.</translation>
    </message>
    <message id="buttonbar_lenshelp_options">
        <translation>Opens the options.</translation>
    </message>
    <message id="buttonbar_lenshelp_party">
        <translation>Opens or closes the party list, a battle list of your party. Premium accounts only.</translation>
    </message>
    <message id="buttonbar_lenshelp_prey_widget">
        <translation>Opens or closes the prey widget, which shows your prey slots.</translation>
    </message>
    <message id="buttonbar_lenshelp_prey_window">
        <translation>Opens the prey dialog.</translation>
    </message>
    <message id="buttonbar_lenshelp_quests">
        <translation>Opens the quest log.</translation>
    </message>
    <message id="buttonbar_lenshelp_questtracker">
        <translation>Opens or closes the quest tracker.</translation>
    </message>
    <message id="buttonbar_lenshelp_skill_wheel">
        <translation>Opens your skill wheel. The button glows while you have points to spend.</translation>
    </message>
    <message id="buttonbar_lenshelp_skills">
        <translation>Opens or closes the skills widget with your level, skills and their progress.</translation>
    </message>
    <message id="buttonbar_lenshelp_social">
        <translation>Opens the social dialog with your friends.</translation>
    </message>
    <message id="buttonbar_lenshelp_spells">
        <translation>Opens or closes the spell list.</translation>
    </message>
    <message id="buttonbar_lenshelp_tooltip">
        <translation>Lens Help</translation>
    </message>
    <message id="buttonbar_lenshelp_tournament">
        <translation>Opens the tournament dialog.</translation>
    </message>
    <message id="buttonbar_lenshelp_tournament_leaderboard">
        <translation>Opens or closes the tournament leaderboard. Tournament worlds only.</translation>
    </message>
    <message id="buttonbar_lenshelp_unjustified">
        <translation>Opens or closes the unjustified points widget.</translation>
    </message>
    <message id="buttonbar_lenshelp_vip">
        <translation>Opens or closes the VIP list.</translation>
    </message>
    <message id="buttonbar_logout_warning">
        <translation>Do you really want to leave the game?</translation>
    </message>
    <message id="buttonbar_news_open_tooltip">
        <translation>Open News</translation>
    </message>
    <message id="buttonbar_options_open_tooltip">
        <translation>Options</translation>
    </message>
    <message id="buttonbar_partylist_close_tooltip">
        <translation>Close Party List</translation>
    </message>
    <message id="buttonbar_partylist_open_tooltip">
        <translation>Open Party List</translation>
    </message>
    <message id="buttonbar_preydialog_tooltip">
        <translation>Open Prey Dialog</translation>
    </message>
    <message id="buttonbar_preywidget_close_tooltip">
        <translation>Close Prey Widget</translation>
    </message>
    <message id="buttonbar_preywidget_open_tooltip">
        <translation>Open Prey Widget</translation>
    </message>
    <message id="buttonbar_questdialog_open_tooltip">
        <translation>Open Quest Log</translation>
    </message>
    <message id="buttonbar_questtracker_close_tooltip">
        <translation>Close Quest Tracker</translation>
    </message>
    <message id="buttonbar_questtracker_open_tooltip">
        <translation>Open Quest Tracker</translation>
    </message>
    <message id="buttonbar_rewardwall_open_tooltip">
        <translation>Open Reward Wall</translation>
    </message>
    <message id="buttonbar_skill_wheel_open_tooltip">
        <translation>Open Skill Wheel</translation>
    </message>
    <message id="buttonbar_skillswidget_close_tooltip">
        <translation>Close Skills</translation>
    </message>
    <message id="buttonbar_skillswidget_open_tooltip">
        <translation>Open Skills</translation>
    </message>
    <message id="buttonbar_social_open_tooltip">
        <translation>Open Social Dialog</translation>
    </message>
    <message id="buttonbar_spelllistwidget_close_tooltip">
        <translation>Close Spell List</translation>
    </message>
    <message id="buttonbar_spelllistwidget_open_tooltip">
        <translation>Open Spell List</translation>
    </message>
    <message id="buttonbar_tournament_open_tooltip">
        <translation>Open Tournament Dialog</translation>
    </message>
    <message id="buttonbar_unjustwidget_close_tooltip">
        <translation>Close Unjustified Points</translation>
    </message>
    <message id="buttonbar_unjustwidget_open_tooltip">
        <translation>Open Unjustified Points</translation>
    </message>
    <message id="buttonbar_vipwidget_close_tooltip">
        <translation>Close VIP List</translation>
    </message>
    <message id="buttonbar_vipwidget_open_tooltip">
        <translation>Open VIP List</translation>
    </message>
    <message id="buy">
        <translation>Buy</translation>
    </message>
    <message id="calendar_caption">
        <translation>Event Calendar</translation>
    </message>
    <message id="calendar_current_events_caption">
        <translation>Now</translation>
    </message>
    <message id="calendar_serversave_explanation">
        <translation>Event days change at the daily server save at 10:00. Server time:</translation>
    </message>
    <message id="calendar_upcoming_events_caption">
        <translation>Coming Up</translation>
    </message>
    <message id="cancel">
        <translation>Cancel</translation>
    </message>
    <message id="capacity">
        <translation>Capacity</translation>
    </message>
    <message id="caps_lock_on">
        <translation>Caps Lock is on.</translation>
    </message>
    <message id="character_info_caption">
        <translation>Character Outfits</translation>
    </message>
    <message id="charactertrade_add_highlight">
        <translation>Highlights</translation>
    </message>
    <message id="charactertrade_add_highlight_tooltip">
        <translation>Show this highlight in the auction</translation>
    </message>
    <message id="charactertrade_add_item_tooltip">
        <translation>Show this object in the auction</translation>
    </message>
    <message id="charactertrade_auction_start_bid_text">
        <translation>Minimum bid: %1</translation>
    </message>
    <message id="charactertrade_auction_end_time_text">
        <translation>Auction end: %1</translation>
    </message>
    <message id="charactertrade_change_auction_end_time">
        <translation>Move to change the end of the auction</translation>
    </message>
    <message id="charactertrade_character_overview_caption">
        <translation>Your Auction</translation>
    </message>
    <message id="charactertrade_conditions_hint_text">
        <translation>Before your character can be auctioned, it must meet these conditions.</translation>
    </message>
    <message id="charactertrade_confirm_button_text">
        <translation>Create Auction</translation>
    </message>
    <message id="charactertrade_confirmation_auction_end">
        <translation>The auction ends on {#f0c040|%1}.</translation>
    </message>
    <message id="charactertrade_confirmation_auction_fee">
        <translation>Creating the auction costs a fee of {#f0c040|%1} coins.</translation>
    </message>
    <message id="charactertrade_confirmation_hint_text">
        <translation>Check the auction once more before you confirm it.</translation>
    </message>
    <message id="charactertrade_confirmation_insecure_coins">
        <translation>Coins bought with an unsecured payment cannot pay for the auction.</translation>
    </message>
    <message id="charactertrade_confirmation_minimum_bid">
        <translation>The auction of {#f0c040|%1} starts at a minimum bid of {#f0c040|%2} coins.</translation>
    </message>
    <message id="charactertrade_confirmation_no_refund">
        <translation>{#ff6060|The fee is not refunded}, even when nobody bids.</translation>
    </message>
    <message id="charactertrade_confirmation_privacy_warning">
        <translation>The auction shows your character's data to every visitor.</translation>
    </message>
    <message id="charactertrade_dialog_caption">
        <translation>Character Auction</translation>
    </message>
    <message id="charactertrade_end_time">
        <translation>Auction end:</translation>
    </message>
    <message id="charactertrade_hint_text">
        <translation>Set the minimum bid and the end of the auction, and pick the objects and highlights the auction shows.</translation>
    </message>
    <message id="charactertrade_remove_highlight_tooltip">
        <translation>Do not show this highlight in the auction</translation>
    </message>
    <message id="charactertrade_remove_item_tooltip">
        <translation>Do not show this object in the auction</translation>
    </message>
    <message id="charactertrade_store_items_category">
        <translation>Store Items</translation>
    </message>
    <message id="charactertrade_store_items_template">
        <translation>%1x %2</translation>
    </message>
    <message id="charactertrade_tooltip_minimum_bid">
        <translation>The lowest bid the auction accepts</translation>
    </message>
    <message id="characterworldtransfer_blackskull">
        <translation>The character has a black skull.</translation>
    </message>
    <message id="characterworldtransfer_caption">
        <translation>Character World Transfer</translation>
    </message>
    <message id="characterworldtransfer_charactername">
        <translation>Character: %1</translation>
    </message>
    <message id="characterworldtransfer_coin_offers">
        <translation>The character has coin offers on the market.</translation>
    </message>
    <message id="characterworldtransfer_confirm_checkbox">
        <translation>I have read and accept what the move means.</translation>
    </message>
    <message id="characterworldtransfer_confirmation">
        <translation>Please read what the move means before you buy it:</translation>
    </message>
    <message id="characterworldtransfer_departure_platform">
        <translation>The character arrives at the new world's arrival point.</translation>
    </message>
    <message id="characterworldtransfer_divorce">
        <translation>A marriage of the character ends.</translation>
    </message>
    <message id="characterworldtransfer_express_caption">
        <translation>Express Character World Transfer</translation>
    </message>
    <message id="characterworldtransfer_guild_kick">
        <translation>The character leaves its guild.</translation>
    </message>
    <message id="characterworldtransfer_guild_leader">
        <translation>The character leads a guild.</translation>
    </message>
    <message id="characterworldtransfer_house_owner">
        <translation>The character owns a house.</translation>
    </message>
    <message id="characterworldtransfer_housebid_cancel">
        <translation>The character's house bids are cancelled.</translation>
    </message>
    <message id="characterworldtransfer_latency_warning">
        <translation>The new world's game server may be farther away and answer more slowly.</translation>
    </message>
    <message id="characterworldtransfer_locked_explanation">
        <translation>Worlds closed to transfers are shown but cannot be chosen.</translation>
    </message>
    <message id="characterworldtransfer_market_cancel">
        <translation>The character's market offers are cancelled.</translation>
    </message>
    <message id="characterworldtransfer_missing_world_explanation">
        <translation>Worlds your character cannot move to are not listed.</translation>
    </message>
    <message id="characterworldtransfer_no_blackskull">
        <translation>The character has no black skull.</translation>
    </message>
    <message id="characterworldtransfer_no_coin_offers">
        <translation>The character has no coin offers on the market.</translation>
    </message>
    <message id="characterworldtransfer_no_redskull">
        <translation>The character has no red skull.</translation>
    </message>
    <message id="characterworldtransfer_not_guild_leader">
        <translation>The character leads no guild.</translation>
    </message>
    <message id="characterworldtransfer_not_house_owner">
        <translation>The character owns no house.</translation>
    </message>
    <message id="characterworldtransfer_redskull">
        <translation>The character has a red skull.</translation>
    </message>
    <message id="characterworldtransfer_restriction_explanation">
        <translation>A character can only move to another world when it meets every condition below.</translation>
    </message>
    <message id="characterworldtransfer_select_world">
        <translation>Choose the target world:</translation>
    </message>
    <message id="characterworldtransfer_targetworld">
        <translation>The character moves to %1.</translation>
    </message>
    <message id="characterworldtransfer_transfer_not_possible">
        <translation>The character cannot move to another world now.</translation>
    </message>
    <message id="characterworldtransfer_transfer_possible">
        <translation>The character can move to another world.</translation>
    </message>
    <message id="characterworldtransfer_world_locked">
        <translation>closed to transfers</translation>
    </message>
    <message id="characterworldtransfer_world_name">
        <translation>%1 (%2)</translation>
    </message>
    <message id="characterworldtransfer_world_name_detail">
        <translation>%1 (%2, %3)</translation>
    </message>
    <message id="characterworldtransfer_world_premium">
        <translation>premium only</translation>
    </message>
    <message id="characterworldtransfer_world_premium_and_locked">
        <translation>premium only, closed to transfers</translation>
    </message>
    <message id="charinfo_mitigation_percent">
        <translation>Mitigation</translation>
    </message>
    <message id="characters_left">
        <translation>%1 characters left</translation>
    </message>
    <message id="characterselection_accountstatus_caption">
        <translation>Account Status</translation>
    </message>
    <message id="characterselection_caption">
        <translation>Select Character</translation>
    </message>
    <message id="characterselection_column_character">
        <translation>Character</translation>
    </message>
    <message id="characterselection_column_level">
        <translation>Level</translation>
    </message>
    <message id="characterselection_column_outfit">
        <translation>Outfit</translation>
    </message>
    <message id="characterselection_column_status">
        <translation>Status</translation>
    </message>
    <message id="characterselection_column_vocation">
        <translation>Vocation</translation>
    </message>
    <message id="characterselection_column_world">
        <translation>World</translation>
    </message>
    <message id="characterselection_daily_reward_collected_tooltip">
        <translation>Today's daily reward has been collected.</translation>
    </message>
    <message id="characterselection_daily_reward_not_collected_tooltip">
        <translation>Today's daily reward is ready: collect it at the reward wall in the world.</translation>
    </message>
    <message id="characterselection_experimental_world">
        <translation>experimental</translation>
    </message>
    <message id="characterselection_hidden_tooltip">
        <translation>This character is hidden.</translation>
    </message>
    <message id="characterselection_maincharacter_tooltip">
        <translation>Main character</translation>
    </message>
    <message id="characterselection_not_acitve_tournament">
        <translation>tournament not active</translation>
    </message>
    <message id="characterselection_pin_character_tooltip">
        <translation>Pin this character to the top</translation>
    </message>
    <message id="characterselection_premium_benefits_caption">
        <translation>Premium Benefits</translation>
    </message>
    <message id="characterselection_premium_many_more">
        <translation>and many more</translation>
    </message>
    <message id="characterselection_show_hidden_characters">
        <translation>Show hidden characters</translation>
    </message>
    <message id="characterselection_show_outfits">
        <translation>Show outfits</translation>
    </message>
    <message id="characterselection_status_free">
        <translation>Free Account</translation>
    </message>
    <message id="characterselection_status_free_premium">
        <translation>Premium Account (no end date)</translation>
    </message>
    <message id="characterselection_status_frozen">
        <translation>Frozen</translation>
    </message>
    <message id="characterselection_status_premium">
        <translation>Premium Account</translation>
    </message>
    <message id="characterselection_status_premiumtime">
        <translation>%1 day left</translation>
    </message>
    <message id="characterselection_status_premiumtime_plural">
        <translation>%1 days left</translation>
    </message>
    <message id="characterselection_status_suspended">
        <translation>Suspended</translation>
    </message>
    <message id="characterselection_tournament_world">
        <translation>tournament</translation>
    </message>
    <message id="characterselection_unpin_character_tooltip">
        <translation>Unpin this character</translation>
    </message>
    <message id="charactersselection_daily_remaining_tournament_playtime_short">
        <translation>Today: %1 min left</translation>
    </message>
    <message id="charinfo_hireling_job_banker">
        <translation>Banker</translation>
    </message>
    <message id="charinfo_hireling_job_cook">
        <translation>Cook</translation>
    </message>
    <message id="charinfo_hireling_job_steward">
        <translation>Steward</translation>
    </message>
    <message id="charinfo_hireling_job_trader">
        <translation>Trader</translation>
    </message>
    <message id="charinfo_account_offline">
        <translation>Offline</translation>
    </message>
    <message id="charinfo_account_online">
        <translation>Online</translation>
    </message>
    <message id="charinfo_account_onlinestatus">
        <translation>Online Status:</translation>
    </message>
    <message id="charinfo_account_status">
        <translation>Account Status:</translation>
    </message>
    <message id="charinfo_account_status_free">
        <translation>Free Account</translation>
    </message>
    <message id="charinfo_account_status_premium">
        <translation>Premium Account</translation>
    </message>
    <message id="charinfo_achievement_filter_all">
        <translation>All</translation>
    </message>
    <message id="charinfo_achievement_filter_discovered">
        <translation>Discovered</translation>
    </message>
    <message id="charinfo_achievement_filter_locked">
        <translation>Locked</translation>
    </message>
    <message id="charinfo_achievement_name_secret">
        <translation>%1 (secret)</translation>
    </message>
    <message id="charinfo_achievement_points">
        <translation>Achievement Points: %1</translation>
    </message>
    <message id="charinfo_achievement_points_grade1">
        <translation>Grade 1: %1</translation>
    </message>
    <message id="charinfo_achievement_points_grade2">
        <translation>Grade 2: %1</translation>
    </message>
    <message id="charinfo_achievement_points_grade3">
        <translation>Grade 3: %1</translation>
    </message>
    <message id="charinfo_achievement_points_grade4">
        <translation>Grade 4: %1</translation>
    </message>
    <message id="charinfo_achievement_points_tooltip">
        <translation>The points of every achievement the character has unlocked.</translation>
    </message>
    <message id="charinfo_achievement_progressbar_text">
        <translation>%1 / %2</translation>
    </message>
    <message id="charinfo_achievement_regular">
        <translation>Regular Achievements:</translation>
    </message>
    <message id="charinfo_achievement_secret">
        <translation>Secret Achievements:</translation>
    </message>
    <message id="charinfo_achievement_sorting">
        <translation>Sort by:</translation>
    </message>
    <message id="charinfo_achievement_sorting_alphabetically">
        <translation>Name</translation>
    </message>
    <message id="charinfo_achievement_sorting_grade">
        <translation>Grade</translation>
    </message>
    <message id="charinfo_achievement_sorting_unlockdate">
        <translation>Unlock Date</translation>
    </message>
    <message id="charinfo_achievements">
        <translation>Achievements</translation>
    </message>
    <message id="charinfo_armor_value">
        <translation>Armour</translation>
    </message>
    <message id="charinfo_armor_value_tooltip">
        <translation>The armour of the equipment worn.</translation>
    </message>
    <message id="charinfo_attack_value">
        <translation>Attack</translation>
    </message>
    <message id="charinfo_attack_value_tooltip">
        <translation>The attack value of the weapon in use and its damage type.</translation>
    </message>
    <message id="charinfo_badges_header">
        <translation>Badges</translation>
    </message>
    <message id="charinfo_battleresults">
        <translation>Battle Results</translation>
    </message>
    <message id="charinfo_blessings">
        <translation>Blessings</translation>
    </message>
    <message id="charinfo_blessings_number">
        <translation>%1 of %2</translation>
    </message>
    <message id="charinfo_blessings_tooltip">
        <translation>The blessings the character has. Click to see them.</translation>
    </message>
    <message id="charinfo_character_loading">
        <translation>Loading character...</translation>
    </message>
    <message id="charinfo_character_title_all">
        <translation>All</translation>
    </message>
    <message id="charinfo_character_title_available_caption">
        <translation>Available Titles</translation>
    </message>
    <message id="charinfo_character_title_clear_tooltip">
        <translation>Remove the current title</translation>
    </message>
    <message id="charinfo_character_title_context_rest_title">
        <translation>Remove Title</translation>
    </message>
    <message id="charinfo_character_title_context_set_title">
        <translation>Choose Title</translation>
    </message>
    <message id="charinfo_character_title_current_caption">
        <translation>Current Title</translation>
    </message>
    <message id="charinfo_character_title_locked">
        <translation>Locked</translation>
    </message>
    <message id="charinfo_character_title_no_title">
        <translation>No title</translation>
    </message>
    <message id="charinfo_character_title_permanent">
        <translation>Permanent</translation>
    </message>
    <message id="charinfo_character_title_table_permanent_header">
        <translation>Permanent</translation>
    </message>
    <message id="charinfo_character_title_table_unlocked_header">
        <translation>Unlocked</translation>
    </message>
    <message id="charinfo_character_title_temporarily_disabled">
        <translation>(temporarily disabled)</translation>
    </message>
    <message id="charinfo_character_title_temporary">
        <translation>Temporary</translation>
    </message>
    <message id="charinfo_character_title_unlocked">
        <translation>Unlocked</translation>
    </message>
    <message id="charinfo_combatstats">
        <translation>Combat Stats</translation>
    </message>
    <message id="charinfo_concoctions_header">
        <translation>Active Concoctions</translation>
    </message>
    <message id="charinfo_damage_increase_tooltip">
        <translation>The equipment increases the damage of this type taken.</translation>
    </message>
    <message id="charinfo_damage_reduction">
        <translation>Damage Reduction</translation>
    </message>
    <message id="charinfo_damage_reduction_header_tooltip">
        <translation>How the equipment worn changes the damage taken, by damage type.</translation>
    </message>
    <message id="charinfo_damage_reduction_none_tooltip">
        <translation>The equipment worn changes no damage taken.</translation>
    </message>
    <message id="charinfo_damage_reduction_tooltip">
        <translation>The equipment reduces the damage of this type taken.</translation>
    </message>
    <message id="charinfo_data_loading">
        <translation>Loading data...</translation>
    </message>
    <message id="charinfo_datetime_header">
        <translation>Date</translation>
    </message>
    <message id="charinfo_deathdescription_header">
        <translation>Cause of Death</translation>
    </message>
    <message id="charinfo_defense_value">
        <translation>Defence</translation>
    </message>
    <message id="charinfo_defense_value_tooltip">
        <translation>The defence of the equipment worn.</translation>
    </message>
    <message id="charinfo_error_no_data">
        <translation>No data is available for this character.</translation>
    </message>
    <message id="charinfo_error_no_permission_for_character">
        <translation>You may not view the information of this character.</translation>
    </message>
    <message id="charinfo_error_no_permission_for_inspect">
        <translation>You may not inspect this character.</translation>
    </message>
    <message id="charinfo_generalstats">
        <translation>General Stats</translation>
    </message>
    <message id="charinfo_items_amount_caption">
        <translation>Amount: %1</translation>
    </message>
    <message id="charinfo_items_amount_origin_tooltip">
        <translation>%1
Inventory: %2
Stash: %3
Depot: %4
Inbox: %5
Store Inbox: %6</translation>
    </message>
    <message id="charinfo_items_depot">
        <translation>Depot</translation>
    </message>
    <message id="charinfo_items_inbox">
        <translation>Inbox</translation>
    </message>
    <message id="charinfo_items_inventory">
        <translation>Inventory</translation>
    </message>
    <message id="charinfo_items_layout_grid">
        <translation>Grid</translation>
    </message>
    <message id="charinfo_items_layout_list">
        <translation>List</translation>
    </message>
    <message id="charinfo_items_stash">
        <translation>Stash</translation>
    </message>
    <message id="charinfo_items_storeinbox">
        <translation>Store Inbox</translation>
    </message>
    <message id="charinfo_itemsummary">
        <translation>Item Summary</translation>
    </message>
    <message id="charinfo_kill_arena">
        <translation>Arena</translation>
    </message>
    <message id="charinfo_kill_assisted">
        <translation>Assisted</translation>
    </message>
    <message id="charinfo_kill_guildwar">
        <translation>Guild War</translation>
    </message>
    <message id="charinfo_kill_justified">
        <translation>Justified</translation>
    </message>
    <message id="charinfo_kill_unjustified">
        <translation>Unjustified</translation>
    </message>
    <message id="charinfo_killdescription_header">
        <translation>Kill</translation>
    </message>
    <message id="charinfo_level">
        <translation>Level %1 %2</translation>
    </message>
    <message id="charinfo_loyaltytitle">
        <translation>Loyalty Title:</translation>
    </message>
    <message id="charinfo_mitigation_percent_tooltip">
        <translation>The share of damage taken that the equipment and skills mitigate.</translation>
    </message>
    <message id="charinfo_mounts_sourcefilter_all">
        <translation>All Mounts</translation>
    </message>
    <message id="charinfo_mounts_sourcefilter_quest">
        <translation>Quest Mounts</translation>
    </message>
    <message id="charinfo_mounts_sourcefilter_store">
        <translation>Store Mounts</translation>
    </message>
    <message id="charinfo_no_loyaltytitle">
        <translation>none</translation>
    </message>
    <message id="charinfo_none">
        <translation>None</translation>
    </message>
    <message id="charinfo_outfitmountsummonskinssummary">
        <translation>Outfits, Mounts and Summons</translation>
    </message>
    <message id="charinfo_outfits_sourcefilter_all">
        <translation>All Outfits</translation>
    </message>
    <message id="charinfo_outfits_sourcefilter_quest">
        <translation>Quest Outfits</translation>
    </message>
    <message id="charinfo_outfits_sourcefilter_standard">
        <translation>Standard Outfits</translation>
    </message>
    <message id="charinfo_outfits_sourcefilter_store">
        <translation>Store Outfits</translation>
    </message>
    <message id="charinfo_outfitsmounts_tooltip_storemounts">
        <translation>This mount was bought in the store.</translation>
    </message>
    <message id="charinfo_outfitsmounts_tooltip_storeoutfits">
        <translation>This outfit was bought in the store.</translation>
    </message>
    <message id="charinfo_outfitsmounts_typefilter_mounts">
        <translation>Mounts</translation>
    </message>
    <message id="charinfo_outfitsmounts_typefilter_outfits">
        <translation>Outfits</translation>
    </message>
    <message id="charinfo_outfitsmounts_typefilter_summonskins">
        <translation>Summons</translation>
    </message>
    <message id="charinfo_overview">
        <translation>Overview</translation>
    </message>
    <message id="charinfo_pagination_next">
        <translation>Next</translation>
    </message>
    <message id="charinfo_pagination_previous">
        <translation>Previous</translation>
    </message>
    <message id="charinfo_pagination_text">
        <translation>Page %1 of %2</translation>
    </message>
    <message id="charinfo_recentdeaths">
        <translation>Recent Deaths</translation>
    </message>
    <message id="charinfo_recentkills">
        <translation>Recent PvP Kills</translation>
    </message>
    <message id="charinfo_skills_header">
        <translation>Skills</translation>
    </message>
    <message id="charinfo_special_attack">
        <translation>Element Conversion</translation>
    </message>
    <message id="charinfo_special_attack_none_tooltip">
        <translation>No part of the attack is converted to another damage type.</translation>
    </message>
    <message id="charinfo_special_attack_tooltip">
        <translation>This share of the attack is dealt as another damage type.</translation>
    </message>
    <message id="charinfo_store_available_blessings">
        <translation>Blessings bought:</translation>
    </message>
    <message id="charinfo_store_available_house_items">
        <translation>House Items</translation>
    </message>
    <message id="charinfo_store_blessings">
        <translation>Blessings</translation>
    </message>
    <message id="charinfo_store_charmexpansion">
        <translation>Charm Expansion: %1</translation>
    </message>
    <message id="charinfo_store_charms">
        <translation>Charms</translation>
    </message>
    <message id="charinfo_store_collectiontokens">
        <translation>Collection Tokens: %1</translation>
    </message>
    <message id="charinfo_store_count_display">
        <translation>%1: %2</translation>
    </message>
    <message id="charinfo_store_dailyreward">
        <translation>Daily Reward</translation>
    </message>
    <message id="charinfo_store_dailyrewardxpboost_time">
        <translation>Daily reward XP boost left: %1</translation>
    </message>
    <message id="charinfo_store_hireling_count">
        <translation>Hirelings: %1</translation>
    </message>
    <message id="charinfo_store_hireling_jobs">
        <translation>Jobs: %1</translation>
    </message>
    <message id="charinfo_store_hireling_outfits">
        <translation>Hireling Outfits:</translation>
    </message>
    <message id="charinfo_store_hirelings">
        <translation>Hirelings</translation>
    </message>
    <message id="charinfo_store_house_item_and_count">
        <translation>%1: %2</translation>
    </message>
    <message id="charinfo_store_prey">
        <translation>Prey</translation>
    </message>
    <message id="charinfo_store_preyslots">
        <translation>Prey Slots: %1</translation>
    </message>
    <message id="charinfo_store_preywildcards">
        <translation>Prey Wildcards: %1</translation>
    </message>
    <message id="charinfo_store_storexpboost_time">
        <translation>Store XP boost left: %1</translation>
    </message>
    <message id="charinfo_store_xpboosts">
        <translation>XP Boosts</translation>
    </message>
    <message id="charinfo_storesummary">
        <translation>Store Summary</translation>
    </message>
    <message id="charinfo_summonskins_sourcefilter_all">
        <translation>All Summons</translation>
    </message>
    <message id="charinfo_summonskins_sourcefilter_quest">
        <translation>Quest Summons</translation>
    </message>
    <message id="charinfo_summonskins_sourcefilter_standard">
        <translation>Standard Summons</translation>
    </message>
    <message id="charinfo_titels">
        <translation>Titles</translation>
    </message>
    <message id="chartrade_duepayment_caption">
        <translation>Payments Due</translation>
    </message>
    <message id="chartrade_duepayment_donotremindagain">
        <translation>Do not remind me again</translation>
    </message>
    <message id="chartrade_duepayment_entry">
        <translation>%1: %2 due on %3</translation>
    </message>
    <message id="chartrade_duepayment_info">
        <translation>Payments for traded characters are due:</translation>
    </message>
    <message id="chat_account_warning_caption">
        <translation>Warning</translation>
    </message>
    <message id="chat_account_warning_description">
        <translation>Your message contains your password. It was not sent. Never tell anyone your password!</translation>
    </message>
    <message id="chat_advertising_channel_introduction">
        <translation>This channel is for offers and requests of trade only. Other talk here may be punished.</translation>
    </message>
    <message id="chat_append_contents">
        <translation>Channel %1 appended to '%2'</translation>
    </message>
    <message id="chat_channel_closed_message">
        <translation>The channel has been closed. You need to re-join the channel if you get invited.</translation>
    </message>
    <message id="chat_channel_name_character_tracking">
        <translation>Tracking</translation>
    </message>
    <message id="chat_channel_name_help">
        <translation>Help</translation>
    </message>
    <message id="chat_channel_name_local_chat">
        <translation>Local Chat</translation>
    </message>
    <message id="chat_channel_name_loot">
        <translation>Loot</translation>
    </message>
    <message id="chat_channel_name_npcs">
        <translation>NPCs</translation>
    </message>
    <message id="chat_channel_name_server_log">
        <translation>Server Log</translation>
    </message>
    <message id="chat_channel_participants">
        <translation>Channel participants: %1</translation>
    </message>
    <message id="chat_close_channel_tooltip">
        <translation>Close this channel</translation>
    </message>
    <message id="chat_enter_character_name">
        <translation>Please enter the name of the character:</translation>
    </message>
    <message id="chat_exclude_player_caption">
        <translation>Exclude Player</translation>
    </message>
    <message id="chat_exiva_suppressed_hint">
        <translation>Locate spell suppressed</translation>
    </message>
    <message id="chat_help_channel_introduction">
        <translation>Welcome to the help channel. Ask your questions about the game here; be friendly and patient, and never ask for or give away account data.</translation>
    </message>
    <message id="chat_ignore_list_tooltip">
        <translation>Ignore and allow lists</translation>
    </message>
    <message id="chat_input_page_up_recalls_hint">
        <translation>Page Up and Page Down bring back the lines you sent</translation>
    </message>
    <message id="chat_invalid_channel">
        <translation>This command can only be used in a server channel.</translation>
    </message>
    <message id="chat_invite_player_caption">
        <translation>Invite Player</translation>
    </message>
    <message id="chat_message_ignored_hint">
        <translation>Message ignored</translation>
    </message>
    <message id="chat_mode_off">
        <translation>Chat Off</translation>
    </message>
    <message id="chat_mode_on">
        <translation>Chat On</translation>
    </message>
    <message id="chat_open_channel_tooltip">
        <translation>Open a channel or a private chat</translation>
    </message>
    <message id="chat_save_contents">
        <translation>Channel %1 saved at %2</translation>
    </message>
    <message id="chat_team_finder_channel_closed_message">
        <translation>The team has been disbanded, so its channel has been closed.</translation>
    </message>
    <message id="chat_user_entered_channel">
        <translation> has joined the channel.</translation>
    </message>
    <message id="chat_user_left_channel">
        <translation> has left the channel.</translation>
    </message>
    <message id="chat_volume_say">
        <translation>Say</translation>
    </message>
    <message id="chat_volume_tooltip">
        <translation>Talk in the local chat: %1. Click to switch between say, yell and whisper.</translation>
    </message>
    <message id="chat_volume_whisper">
        <translation>Whisper</translation>
    </message>
    <message id="chat_volume_yell">
        <translation>Yell</translation>
    </message>
    <message id="clear">
        <translation>Clear</translation>
    </message>
    <message id="cyclopedia_map_area">
        <translation>Area</translation>
    </message>
    <message id="cyclopedia_map_area_progress_caption">
        <translation>Explored:</translation>
    </message>
    <message id="cyclopedia_map_change_layer_tooltip">
        <translation>Change the floor shown</translation>
    </message>
    <message id="cyclopedia_map_creature_occurrence_common">
        <translation>Common</translation>
    </message>
    <message id="cyclopedia_map_creature_occurrence_dynamic">
        <translation>Changing</translation>
    </message>
    <message id="cyclopedia_map_creature_occurrence_rare">
        <translation>Rare</translation>
    </message>
    <message id="cyclopedia_map_information_panel_display_caption">
        <translation>Display</translation>
    </message>
    <message id="cyclopedia_map_information_panel_map_markers_caption">
        <translation>Map Markers</translation>
    </message>
    <message id="cyclopedia_map_information_panel_map_view">
        <translation>Map</translation>
    </message>
    <message id="cyclopedia_map_information_panel_show_all">
        <translation>Show all</translation>
    </message>
    <message id="cyclopedia_map_information_panel_surface_view">
        <translation>Surface</translation>
    </message>
    <message id="cyclopedia_map_information_panel_views_caption">
        <translation>Views</translation>
    </message>
    <message id="cyclopedia_map_navigation_panel_caption">
        <translation>Navigation</translation>
    </message>
    <message id="cyclopedia_map_passage">
        <translation>Passage</translation>
    </message>
    <message id="cyclopedia_map_reset_points_of_interest">
        <translation>Reset Viewpoints</translation>
    </message>
    <message id="cyclopedia_map_start_exploring_button">
        <translation>Start Exploring</translation>
    </message>
    <message id="cyclopedia_map_subarea">
        <translation>Sub-Area</translation>
    </message>
    <message id="cyclopedia_map_subarea_complete_caption">
        <translation>Viewpoints:</translation>
    </message>
    <message id="cyclopedia_map_zoom_in_tooltip">
        <translation>Zoom in</translation>
    </message>
    <message id="cyclopedia_map_zoom_out_tooltip">
        <translation>Zoom out</translation>
    </message>
    <message id="cyclopediamap_confirm_donate_area">
        <translation>Do you want to donate %2 gold for improved respawn in %1?</translation>
    </message>
    <message id="cyclopediamap_confirm_donate_caption">
        <translation>Donate Gold</translation>
    </message>
    <message id="cyclopediamap_confirm_generate_viewpoints">
        <translation>Do you want to search for the viewpoints of %1?</translation>
    </message>
    <message id="cyclopediamap_confirm_reset_viewpoints">
        <translation>Do you want to search for the viewpoints of %1 anew? The viewpoints found so far are lost.</translation>
    </message>
    <message id="cyclopediamap_confirm_reset_viewpoints_caption">
        <translation>Explore Sub-Area</translation>
    </message>
    <message id="cyclopediamap_confirm_reset_viewpoints_other">
        <translation>Do you want to search for the viewpoints of %1? Your search in %2 ends and its viewpoints are lost.</translation>
    </message>
    <message id="data_loading_wait">
        <translation>Loading, please wait...</translation>
    </message>
    <message id="donation_button_text">
        <translation>Donate</translation>
    </message>
    <message id="donation_progress_tooltip">
        <translation>Donations for improved respawn</translation>
    </message>
    <message id="donation_textbox_text">
        <translation>Amount</translation>
    </message>
    <message id="currency_view_preywildcard_tooltip">
        <translation>prey wildcards</translation>
    </message>
    <message id="highscores_character_column_title">
        <translation>Name</translation>
    </message>
    <message id="highscores_dialog_caption">
        <translation>Highscores</translation>
    </message>
    <message id="highscores_level_column_title">
        <translation>Level</translation>
    </message>
    <message id="highscores_loyaltytitle_column_title">
        <translation>Title</translation>
    </message>
    <message id="highscores_no_data">
        <translation>No highscore data is available at the moment.</translation>
    </message>
    <message id="highscores_page_caption">
        <translation>Filter</translation>
    </message>
    <message id="highscores_rank_column_title">
        <translation>Rank</translation>
    </message>
    <message id="highscores_refreshtext">
        <translation>Last update: %1 ago</translation>
    </message>
    <message id="highscores_score_column_title_level">
        <translation>Experience</translation>
    </message>
    <message id="highscores_score_column_title_points">
        <translation>Points</translation>
    </message>
    <message id="highscores_score_column_title_score">
        <translation>Score</translation>
    </message>
    <message id="highscores_selectcategory_caption">
        <translation>Category:</translation>
    </message>
    <message id="highscores_selectvocation_caption">
        <translation>Vocation:</translation>
    </message>
    <message id="highscores_selectworld_caption">
        <translation>World:</translation>
    </message>
    <message id="highscores_selectworldtype_caption">
        <translation>World types:</translation>
    </message>
    <message id="highscores_showme_button_title">
        <translation>Show my place</translation>
    </message>
    <message id="highscores_submit_button">
        <translation>Submit</translation>
    </message>
    <message id="highscores_vocation_column_title">
        <translation>Vocation</translation>
    </message>
    <message id="highscores_world_column_title">
        <translation>World</translation>
    </message>
    <message id="highscores_world_pvp_hardcore">
        <translation>Hardcore PvP</translation>
    </message>
    <message id="highscores_world_pvp_open">
        <translation>Open PvP</translation>
    </message>
    <message id="highscores_world_pvp_optional">
        <translation>Optional PvP</translation>
    </message>
    <message id="highscores_world_pvp_retro_hardcore">
        <translation>Retro Hardcore PvP</translation>
    </message>
    <message id="highscores_world_pvp_retro_open">
        <translation>Retro Open PvP</translation>
    </message>
    <message id="highscores_worlds_all">
        <translation>All worlds</translation>
    </message>
    <message id="enter_text_new_character_caption">
        <translation>New Character Name</translation>
    </message>
    <message id="enter_text_new_character_description">
        <translation>Enter the new name of your character:</translation>
    </message>
    <message id="friends_accept_invite_closefriend">
        <translation>Accept as Close Friend</translation>
    </message>
    <message id="friends_accept_invite_contact">
        <translation>Accept as Contact</translation>
    </message>
    <message id="friends_accept_invite_friend">
        <translation>Accept as Friend</translation>
    </message>
    <message id="friends_account_search_accountstatus">
        <translation>Account Status:</translation>
    </message>
    <message id="friends_account_search_accountstatus_free">
        <translation>Free Account</translation>
    </message>
    <message id="friends_account_search_accountstatus_premium">
        <translation>Premium Account</translation>
    </message>
    <message id="friends_account_search_button_blacklist">
        <translation>Add to Blacklist</translation>
    </message>
    <message id="friends_account_search_button_friendinvite">
        <translation>Send Friend Invite</translation>
    </message>
    <message id="friends_account_search_button_friendinvite_tooltip">
        <translation>Invite this account to your friends. It can only be invited when it has a main character.</translation>
    </message>
    <message id="friends_account_search_explanation">
        <translation>Enter the name of a character to find its account.</translation>
    </message>
    <message id="friends_account_search_last_game_login">
        <translation>Last Login:</translation>
    </message>
    <message id="friends_account_search_onlinestatus">
        <translation>Status:</translation>
    </message>
    <message id="friends_account_search_onlinestatus_offline">
        <translation>Offline</translation>
    </message>
    <message id="friends_account_search_onlinestatus_online">
        <translation>Online</translation>
    </message>
    <message id="friends_account_search_search_description">
        <translation>Search an account by the name of one of its characters:</translation>
    </message>
    <message id="friends_account_search_tableview_column_characters">
        <translation>Characters</translation>
    </message>
    <message id="friends_account_search_tooltip_maincharacter">
        <translation>Main character of this account</translation>
    </message>
    <message id="friends_allow_inspect">
        <translation>Allow Inspection</translation>
    </message>
    <message id="friends_allow_inspect_tooltip">
        <translation>Members of this group may inspect your characters.</translation>
    </message>
    <message id="friends_badge_description_header">
        <translation>Description</translation>
    </message>
    <message id="friends_badge_filter_all">
        <translation>All</translation>
    </message>
    <message id="friends_badge_filter_hidden">
        <translation>Hidden</translation>
    </message>
    <message id="friends_badge_filter_locked">
        <translation>Locked</translation>
    </message>
    <message id="friends_badge_filter_public">
        <translation>Public</translation>
    </message>
    <message id="friends_badge_filter_unlocked">
        <translation>Unlocked</translation>
    </message>
    <message id="friends_badge_name_header">
        <translation>Badge</translation>
    </message>
    <message id="friends_badge_not_unlocked">
        <translation>Not unlocked yet</translation>
    </message>
    <message id="friends_badge_show_for_others">
        <translation>Show to others</translation>
    </message>
    <message id="friends_badge_visible_header">
        <translation>Visibility</translation>
    </message>
    <message id="friends_blacklist_date">
        <translation>Blacklisted Since</translation>
    </message>
    <message id="friends_blacklist_header">
        <translation>Blacklist (%1)</translation>
    </message>
    <message id="friends_blacklist_inviter">
        <translation>Decline and Blacklist</translation>
    </message>
    <message id="friends_cancel_invite">
        <translation>Cancel Invite</translation>
    </message>
    <message id="friends_decline_invite">
        <translation>Decline Invite</translation>
    </message>
    <message id="friends_friendgroup_nofriends">
        <translation>Everybody Else</translation>
    </message>
    <message id="friends_function_not_available">
        <translation>The friends system is only available to accounts with a main character.</translation>
    </message>
    <message id="friends_invites_inviter_name">
        <translation>Invited By</translation>
    </message>
    <message id="friends_invites_mainchar_name">
        <translation>Main Character</translation>
    </message>
    <message id="friends_received_invites_header">
        <translation>Received Invites (%1)</translation>
    </message>
    <message id="friends_remove_from_blacklist">
        <translation>Remove from Blacklist</translation>
    </message>
    <message id="friends_sent_invites_header">
        <translation>Sent Invites (%1)</translation>
    </message>
    <message id="friends_show_account_info">
        <translation>Show Account Information</translation>
    </message>
    <message id="friends_show_account_info_tooltip">
        <translation>Members of this group may see your account information.</translation>
    </message>
    <message id="friends_show_character_info">
        <translation>Show Character Information</translation>
    </message>
    <message id="friends_show_character_info_tooltip">
        <translation>Members of this group may see your character information.</translation>
    </message>
    <message id="hotkeyoptions_clear_search_tooltip">
        <translation>Clear the search</translation>
    </message>
    <message id="clear_search_tooltip">
        <translation>Clear the search</translation>
    </message>
    <message id="cleave_percent">
        <translation>Cleave</translation>
    </message>
    <message id="client_too_old">
        <translation>This client is out of date. Restart it to get the new version.</translation>
    </message>
    <message id="close">
        <translation>Close</translation>
    </message>
    <message id="club_fighting">
        <translation>Club Fighting</translation>
    </message>
    <message id="colorizelootstyle_compact">
        <translation>Compact</translation>
    </message>
    <message id="colorizelootstyle_none">
        <translation>None</translation>
    </message>
    <message id="colorizelootstyle_normal">
        <translation>Normal</translation>
    </message>
    <message id="comment_caption">
        <translation>Comment:</translation>
    </message>
    <message id="configbackup_create_directory_failed">
        <translation>A folder of the backup could not be created: %1</translation>
    </message>
    <message id="configbackup_read_backup_failed">
        <translation>The backup could not be read: %1</translation>
    </message>
    <message id="configbackup_unpack_failed">
        <translation>The backup could not be unpacked.</translation>
    </message>
    <message id="configbackup_unsupported_format">
        <translation>The backup has an unknown format.</translation>
    </message>
    <message id="configbackup_write_file_failed">
        <translation>%1 could not be written: %2</translation>
    </message>
    <message id="configuration_invalid">
        <translation>The configuration is damaged. The default settings are used.</translation>
    </message>
    <message id="configuration_invalid_caption">
        <translation>Invalid Configuration</translation>
    </message>
    <message id="configure">
        <translation>Configure</translation>
    </message>
    <message id="configure_boss_podium_checkbox_showboss">
        <translation>Boss</translation>
    </message>
    <message id="configure_boss_podium_checkbox_showfloor">
        <translation>Floor</translation>
    </message>
    <message id="configure_boss_podium_checkbox_showpodium">
        <translation>Podium</translation>
    </message>
    <message id="configure_boss_podium_checkboxes_caption">
        <translation>Show</translation>
    </message>
    <message id="configure_boss_podium_dialog_caption">
        <translation>Configure Boss Podium</translation>
    </message>
    <message id="configure_boss_podium_filter_caption">
        <translation>Bosses</translation>
    </message>
    <message id="configure_boss_podium_preview_caption">
        <translation>Preview</translation>
    </message>
    <message id="configure_show_off_socket_caption">
        <translation>Configure Display Socket</translation>
    </message>
    <message id="confirm_move_to_stash_caption">
        <translation>Move to Supply Stash</translation>
    </message>
    <message id="confirm_move_to_stash_text">
        <translation>Do you want to move the content into your supply stash?</translation>
    </message>
    <message id="confirmation_do_not_show_again">
        <translation>Do not show this message again</translation>
    </message>
    <message id="connecting_caption">
        <translation>Connecting</translation>
    </message>
    <message id="connecting_description">
        <translation>Connecting to the game world...</translation>
    </message>
    <message id="connection_failed_caption">
        <translation>Connection Failed</translation>
    </message>
    <message id="connection_failed_with_reason">
        <translation>Could not connect to the game world.
%1</translation>
    </message>
    <message id="connection_lost_caption">
        <translation>Connection Lost</translation>
    </message>
    <message id="connection_lost_with_reason">
        <translation>The connection to the game world was lost.
%1</translation>
    </message>
    <message id="container_depot_search_tooltip">
        <translation>Search the depot</translation>
    </message>
    <message id="container_more_pages_tooltip">
        <translation>There may be more pages</translation>
    </message>
    <message id="container_not_found">
        <translation>Container not found</translation>
    </message>
    <message id="container_page_information">
        <translation>Page %1 of %2</translation>
    </message>
    <message id="context_add_player_to_vip">
        <translation>Add %1 to VIP List</translation>
    </message>
    <message id="context_add_to_loot_blackwhitelist">
        <translation>Add to Loot List</translation>
    </message>
    <message id="context_add_vip">
        <translation>Add to VIP List</translation>
    </message>
    <message id="context_add_vip_group">
        <translation>Add VIP Group</translation>
    </message>
    <message id="context_add_vip_to_exiva_whitelist">
        <translation>Allow %1 to Locate You</translation>
    </message>
    <message id="context_allow_inspect_player">
        <translation>Allow %1 to Inspect You</translation>
    </message>
    <message id="context_ask_to_inspect">
        <translation>Ask %1 to Inspect</translation>
    </message>
    <message id="context_attack">
        <translation>Attack</translation>
    </message>
    <message id="context_browsefield">
        <translation>Browse Field</translation>
    </message>
    <message id="context_buy_hireling_name_or_sex_change">
        <translation>Change Hireling Name or Look</translation>
    </message>
    <message id="context_clear_chat">
        <translation>Clear Messages</translation>
    </message>
    <message id="context_close_chat">
        <translation>Close</translation>
    </message>
    <message id="context_configure_show_off_socket">
        <translation>Configure Display</translation>
    </message>
    <message id="context_copy_message">
        <translation>Copy Message</translation>
    </message>
    <message id="context_copy_name">
        <translation>Copy Name</translation>
    </message>
    <message id="context_copy_selection">
        <translation>Copy</translation>
    </message>
    <message id="context_create_mark">
        <translation>Create Mark</translation>
    </message>
    <message id="context_delete_mark">
        <translation>Delete Mark</translation>
    </message>
    <message id="context_dismount">
        <translation>Dismount</translation>
    </message>
    <message id="context_edit_guild_message">
        <translation>Edit Guild Message</translation>
    </message>
    <message id="context_edit_mark">
        <translation>Edit Mark</translation>
    </message>
    <message id="context_edit_vip">
        <translation>Edit %1</translation>
    </message>
    <message id="context_edit_vip_group">
        <translation>Edit Group %1</translation>
    </message>
    <message id="context_exclude">
        <translation>Exclude from Channel</translation>
    </message>
    <message id="context_follow">
        <translation>Follow</translation>
    </message>
    <message id="context_gather_all_coop_loot">
        <translation>Gather All Loot</translation>
    </message>
    <message id="context_hide_as_secondary_chat">
        <translation>Hide Secondary Chat</translation>
    </message>
    <message id="context_hide_join_leave_messages">
        <translation>Hide Join and Leave Messages</translation>
    </message>
    <message id="context_hide_offline_vips">
        <translation>Hide Offline VIPs</translation>
    </message>
    <message id="context_hide_server_messages">
        <translation>Hide Server Messages</translation>
    </message>
    <message id="context_hide_vip_groups">
        <translation>Hide Groups</translation>
    </message>
    <message id="context_ignore">
        <translation>Ignore %1</translation>
    </message>
    <message id="context_inspect_object">
        <translation>Inspect</translation>
    </message>
    <message id="context_inspect_player">
        <translation>Inspect %1</translation>
    </message>
    <message id="context_invite">
        <translation>Invite to Channel</translation>
    </message>
    <message id="context_invite_to_channel">
        <translation>Invite to Private Channel</translation>
    </message>
    <message id="context_invite_to_inspect_player">
        <translation>Invite %1 to Inspect You</translation>
    </message>
    <message id="context_invite_to_party">
        <translation>Invite %1 to Party</translation>
    </message>
    <message id="context_join_aggression">
        <translation>Join %1's Fight</translation>
    </message>
    <message id="context_join_party">
        <translation>Join %1's Party</translation>
    </message>
    <message id="context_keymodifier_alt">
        <translation>Alt</translation>
    </message>
    <message id="context_keymodifier_ctrl">
        <translation>Ctrl</translation>
    </message>
    <message id="context_keymodifier_shift">
        <translation>Shift</translation>
    </message>
    <message id="context_leave_party">
        <translation>Leave Party</translation>
    </message>
    <message id="context_look">
        <translation>Look</translation>
    </message>
    <message id="context_loot">
        <translation>Loot</translation>
    </message>
    <message id="context_loot_all">
        <translation>Loot All</translation>
    </message>
    <message id="context_message_to">
        <translation>Message to %1</translation>
    </message>
    <message id="context_mount">
        <translation>Mount</translation>
    </message>
    <message id="context_move_up">
        <translation>Move Up</translation>
    </message>
    <message id="context_mute_chat_channel">
        <translation>Mute Channel</translation>
    </message>
    <message id="context_open">
        <translation>Open</translation>
    </message>
    <message id="context_open_in_cyclopedia">
        <translation>Open in Cyclopedia</translation>
    </message>
    <message id="context_open_new_window">
        <translation>Open in New Window</translation>
    </message>
    <message id="context_open_parent_container">
        <translation>Open Parent Container</translation>
    </message>
    <message id="context_open_prey_dialog">
        <translation>Open Prey Dialog</translation>
    </message>
    <message id="context_pass_party_leadership">
        <translation>Pass Leadership to %1</translation>
    </message>
    <message id="context_premium_feature">
        <translation>Premium Feature</translation>
    </message>
    <message id="context_recently_traded">
        <translation>Recently Traded</translation>
    </message>
    <message id="context_remove_from_loot_blackwhitelist">
        <translation>Remove from Loot List</translation>
    </message>
    <message id="context_remove_vip">
        <translation>Remove %1</translation>
    </message>
    <message id="context_remove_vip_from_exiva_whitelist">
        <translation>Stop Allowing %1 to Locate You</translation>
    </message>
    <message id="context_remove_vip_group">
        <translation>Remove Group %1</translation>
    </message>
    <message id="context_report_bot">
        <translation>Report Automated Play</translation>
    </message>
    <message id="context_report_coordinate">
        <translation>Report Map Error</translation>
    </message>
    <message id="context_report_hireling_name">
        <translation>Report Hireling Name</translation>
    </message>
    <message id="context_report_name">
        <translation>Report Name</translation>
    </message>
    <message id="context_report_statement">
        <translation>Report Statement</translation>
    </message>
    <message id="context_report_text">
        <translation>Report Text</translation>
    </message>
    <message id="context_report_typo">
        <translation>Report Typo</translation>
    </message>
    <message id="context_revoke_inspect_player">
        <translation>Stop %1 Inspecting You</translation>
    </message>
    <message id="context_revoke_party_invitation">
        <translation>Revoke %1's Invitation</translation>
    </message>
    <message id="context_rotate">
        <translation>Rotate</translation>
    </message>
    <message id="context_save_channel">
        <translation>Save Messages</translation>
    </message>
    <message id="context_select_all">
        <translation>Select All</translation>
    </message>
    <message id="context_select_as_secondary_chat">
        <translation>Show %1 as Secondary Chat</translation>
    </message>
    <message id="context_select_outfit">
        <translation>Choose Outfit</translation>
    </message>
    <message id="context_shared_exp_off">
        <translation>Stop Sharing Experience</translation>
    </message>
    <message id="context_shared_exp_on">
        <translation>Share Experience</translation>
    </message>
    <message id="context_show_as_secondary_chat">
        <translation>Show as Secondary Chat</translation>
    </message>
    <message id="context_show_join_leave_messages">
        <translation>Show Join and Leave Messages</translation>
    </message>
    <message id="context_show_offline_vips">
        <translation>Show Offline VIPs</translation>
    </message>
    <message id="context_show_server_messages">
        <translation>Show Server Messages</translation>
    </message>
    <message id="context_show_vip_groups">
        <translation>Show Groups</translation>
    </message>
    <message id="context_sort_vip_by_icon">
        <translation>Sort by Icon</translation>
    </message>
    <message id="context_sort_vip_by_name">
        <translation>Sort by Name</translation>
    </message>
    <message id="context_sort_vip_by_status">
        <translation>Sort by Status</translation>
    </message>
    <message id="context_stash_open_retrieve_dialog">
        <translation>Retrieve from Stash</translation>
    </message>
    <message id="context_stash_open_stow_stack_dialog">
        <translation>Stow Amount</translation>
    </message>
    <message id="context_stash_stow_container_content">
        <translation>Stow Container Content</translation>
    </message>
    <message id="context_stash_stow_type">
        <translation>Stow All of This Kind</translation>
    </message>
    <message id="context_stop_attack">
        <translation>Stop Attack</translation>
    </message>
    <message id="context_stop_follow">
        <translation>Stop Follow</translation>
    </message>
    <message id="context_store_dialog">
        <translation>Open Store</translation>
    </message>
    <message id="context_talk">
        <translation>Talk</translation>
    </message>
    <message id="context_thank_player">
        <translation>Thank Player</translation>
    </message>
    <message id="context_trade">
        <translation>Trade</translation>
    </message>
    <message id="context_trade_via_market">
        <translation>Trade in Market</translation>
    </message>
    <message id="context_unignore">
        <translation>Stop Ignoring %1</translation>
    </message>
    <message id="context_unmute_chat_channel">
        <translation>Unmute Channel</translation>
    </message>
    <message id="context_unwrap">
        <translation>Unwrap</translation>
    </message>
    <message id="context_use">
        <translation>Use</translation>
    </message>
    <message id="context_use_with">
        <translation>Use with...</translation>
    </message>
    <message id="context_wrap">
        <translation>Wrap</translation>
    </message>
    <message id="continue">
        <translation>Continue</translation>
    </message>
    <message id="cooldown">
        <translation>Cooldown</translation>
    </message>
    <message id="copy_hokey_preset_caption">
        <translation>Copy Hotkey Preset</translation>
    </message>
    <message id="copy_text">
        <translation>Copy</translation>
    </message>
    <message id="count_slash_total">
        <translation>%1 / %2</translation>
    </message>
    <message id="crashreport_dialog_basic_report_caption">
        <translation>Basic Report</translation>
    </message>
    <message id="crashreport_dialog_basic_report_description">
        <translation>A report carries this information about the crash, with your comment:</translation>
    </message>
    <message id="crashreport_dialog_caption">
        <translation>The Client Crashed</translation>
    </message>
    <message id="crashreport_dialog_description">
        <translation>The client ended unexpectedly the last time it ran. A report helps us find the cause.</translation>
    </message>
    <message id="crashreport_dialog_full_report_caption">
        <translation>Full Report</translation>
    </message>
    <message id="crashreport_dialog_full_report_description">
        <translation>A full report adds the last log messages, the crash dump and the recorded game session:</translation>
    </message>
    <message id="crashreport_dialog_no_log_messages">
        <translation>No log messages were recorded.</translation>
    </message>
    <message id="crashreport_dialog_send_full_report">
        <translation>Send Full Report</translation>
    </message>
    <message id="crashreport_dialog_user_comment">
        <translation>What were you doing when the client crashed?</translation>
    </message>
    <message id="create_account">
        <translation>Create account</translation>
    </message>
    <message id="crit_damage_tooltip">
        <translation>You have a %1% chance to deal %2% extra damage.</translation>
    </message>
    <message id="critical_extra_damage">
        <translation>Extra Damage</translation>
    </message>
    <message id="critical_hit_caption">
        <translation>Critical Hit</translation>
    </message>
    <message id="crystal_coin">
        <translation>crystal coin</translation>
    </message>
    <message id="currency_view_daily_reward_joker_singular_tooltip">
        <translation>Daily Reward Joker</translation>
    </message>
    <message id="currency_view_daily_reward_joker_tooltip">
        <translation>Daily Reward Jokers</translation>
    </message>
    <message id="current_skull_tooltip">
        <translation>Your current skull.</translation>
    </message>
    <message id="cut_text">
        <translation>Cut</translation>
    </message>
    <message id="cyclopedia_balance_bank_gold">
        <translation>Bank:</translation>
    </message>
    <message id="cyclopedia_balance_charm_points">
        <translation>Charm points:</translation>
    </message>
    <message id="cyclopedia_balance_guild_bank_gold">
        <translation>Guild bank:</translation>
    </message>
    <message id="cyclopedia_balance_total_gold">
        <translation>Gold:</translation>
    </message>
    <message id="cyclopedia_bonuseffects_function">
        <translation>Charms</translation>
    </message>
    <message id="cyclopedia_bossslots_function">
        <translation>Boss Slots</translation>
    </message>
    <message id="cyclopedia_bosstiary_function">
        <translation>Bosstiary</translation>
    </message>
    <message id="cyclopedia_characterinfo_function">
        <translation>Character</translation>
    </message>
    <message id="cyclopedia_dialog_caption">
        <translation>Cyclopedia</translation>
    </message>
    <message id="cyclopedia_houses_function">
        <translation>Houses</translation>
    </message>
    <message id="cyclopedia_items_function">
        <translation>Items</translation>
    </message>
    <message id="cyclopedia_map_function">
        <translation>Map</translation>
    </message>
    <message id="cyclopedia_monsters_function">
        <translation>Bestiary</translation>
    </message>
    <message id="daily_remaining_tournament_playtime_short">
        <translation>Playtime Today</translation>
    </message>
    <message id="damagetype_agony">
        <translation>Agony</translation>
    </message>
    <message id="damagetype_death">
        <translation>Death</translation>
    </message>
    <message id="damagetype_drowning">
        <translation>Drowning</translation>
    </message>
    <message id="damagetype_earth">
        <translation>Earth</translation>
    </message>
    <message id="damagetype_energy">
        <translation>Energy</translation>
    </message>
    <message id="damagetype_fire">
        <translation>Fire</translation>
    </message>
    <message id="damagetype_healing">
        <translation>Healing</translation>
    </message>
    <message id="damagetype_holy">
        <translation>Holy</translation>
    </message>
    <message id="damagetype_ice">
        <translation>Ice</translation>
    </message>
    <message id="damagetype_lifeleech">
        <translation>Life Leech</translation>
    </message>
    <message id="damagetype_manadrain">
        <translation>Mana Drain</translation>
    </message>
    <message id="damagetype_physical">
        <translation>Physical</translation>
    </message>
    <message id="date_column_header">
        <translation>Date</translation>
    </message>
    <message id="death_dialog_adventurers_blessing">
        <translation>You have fallen, but the adventurer's blessing kept everything you had.&lt;br&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;Choose Ok to go on with your journey.</translation>
    </message>
    <message id="death_dialog_caption">
        <translation>You Are Dead</translation>
    </message>
    <message id="death_dialog_no_penalty">
        <translation>You have fallen, and this death cost you nothing.&lt;br&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;Choose Ok to go on with your journey.</translation>
    </message>
    <message id="death_dialog_regular_death">
        <translation>You have fallen, but the world is not done with you yet. In exchange for a small sacrifice you will walk it again.&lt;br&gt;&lt;br&gt;%1&lt;br&gt;&lt;br&gt;Choose Ok to go on with your journey.</translation>
    </message>
    <message id="death_dialog_store_button">
        <translation>The blessings of the Store lessen what your next death costs.</translation>
    </message>
    <message id="death_dialog_store_button_no_loss">
        <translation>The Store has more ways to keep your character safe.</translation>
    </message>
    <message id="death_dialog_store_button_subsequent_blessing">
        <translation>The Store still offers the blessing that softens this very death.</translation>
    </message>
    <message id="death_dialog_unfair_death">
        <translation>You have fallen in an unfair fight. What you lose was reduced by %1 percent.&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Choose Ok to go on with your journey.</translation>
    </message>
    <message id="default_hint">
        <translation>Welcome! Log in with your account to choose a character and enter the world.</translation>
    </message>
    <message id="delete">
        <translation>Delete</translation>
    </message>
    <message id="delete_hokey_caption">
        <translation>Delete Hotkey Preset</translation>
    </message>
    <message id="delete_hokey_text">
        <translation>Delete the hotkey preset "%1"?</translation>
    </message>
    <message id="delete_text">
        <translation>Delete</translation>
    </message>
    <message id="destination_out_of_range">
        <translation>The destination is too far away.</translation>
    </message>
    <message id="details">
        <translation>Details</translation>
    </message>
    <message id="disabled">
        <translation>disabled</translation>
    </message>
    <message id="disclosing_personal_data_reason_caption">
        <translation>Disclosing personal data</translation>
    </message>
    <message id="disclosing_personal_data_statement_example">
        <translation>A statement or text that counts as: disclosing personal data.</translation>
    </message>
    <message id="distance_fighting">
        <translation>Distance Fighting</translation>
    </message>
    <message id="dont_show_again">
        <translation>Don't show this again</translation>
    </message>
    <message id="drug_related_name_example">
        <translation>A name that counts as: drug-related.</translation>
    </message>
    <message id="drug_related_reason_caption">
        <translation>Drug-related</translation>
    </message>
    <message id="drug_related_statement_example">
        <translation>A statement or text that counts as: drug-related.</translation>
    </message>
    <message id="druid">
        <translation>Druid</translation>
    </message>
    <message id="druid_promoted">
        <translation>Veteran Druid</translation>
    </message>
    <message id="dummy_unknown">
        <translation>Unknown</translation>
    </message>
    <message id="duplicated_statement_reason_caption">
        <translation>Duplicated statement</translation>
    </message>
    <message id="duplicated_statement_statement_example">
        <translation>A statement or text that counts as: duplicated statement.</translation>
    </message>
    <message id="edit_hotkey_caption">
        <translation>Edit Hotkey</translation>
    </message>
    <message id="edit_hotkey_chatmode">
        <translation>Chat mode: %1</translation>
    </message>
    <message id="edit_hotkey_text">
        <translation>Press the keys for: %1
Every key is recorded, Escape and Return too: OK, Clear or Cancel closes this dialog.</translation>
    </message>
    <message id="edit_phishing_warning">
        <translation>Beware: this letter was stamped by another player. Never give anyone your password or account details.</translation>
    </message>
    <message id="edit_recently_traded_warning">
        <translation>This object changed hands recently. Its text may have been written by someone else.</translation>
    </message>
    <message id="edit_text_caption">
        <translation>Edit Text</translation>
    </message>
    <message id="edit_text_edit_list">
        <translation>Edit List</translation>
    </message>
    <message id="edit_text_enter_new_text">
        <translation>You may enter new text.</translation>
    </message>
    <message id="edit_text_name_only">
        <translation>You read the following, written by %1:</translation>
    </message>
    <message id="edit_text_name_plus_date">
        <translation>You read the following, written by %1 on %2:</translation>
    </message>
    <message id="edit_text_no_author">
        <translation>You read the following:</translation>
    </message>
    <message id="edit_text_one_per_line">
        <translation>Enter one name per line.</translation>
    </message>
    <message id="edit_text_show_text">
        <translation>Show Text</translation>
    </message>
    <message id="edit_text_unwritable">
        <translation>It is empty.</translation>
    </message>
    <message id="edit_text_writable">
        <translation>It is currently empty.</translation>
    </message>
    <message id="editminimapmark_caption">
        <translation>Edit Mark</translation>
    </message>
    <message id="editminimapmark_description">
        <translation>Description:</translation>
    </message>
    <message id="editminimapmark_select_type">
        <translation>Choose a symbol:</translation>
    </message>
    <message id="edit_vip_caption">
        <translation>Edit VIP</translation>
    </message>
    <message id="edit_vip_description">
        <translation>Description:</translation>
    </message>
    <message id="edit_vip_group_caption">
        <translation>Edit VIP Group</translation>
    </message>
    <message id="edit_vip_group_text">
        <translation>Please enter the new group name:</translation>
    </message>
    <message id="edit_vip_groups_caption">
        <translation>Groups:</translation>
    </message>
    <message id="edit_vip_notify_on_login">
        <translation>Notify at login</translation>
    </message>
    <message id="edit_vip_select_type">
        <translation>Type:</translation>
    </message>
    <message id="email_address">
        <translation>E-mail address</translation>
    </message>
    <message id="email_address_gui_help_text">
        <translation>Enter an e-mail address.</translation>
    </message>
    <message id="email_address_hide_tooltip">
        <translation>Hide the e-mail address</translation>
    </message>
    <message id="email_address_show_tooltip">
        <translation>Show the e-mail address</translation>
    </message>
    <message id="enabled">
        <translation>enabled</translation>
    </message>
    <message id="enter_comment">
        <translation>Enter a comment</translation>
    </message>
    <message id="entire_remaining_tournament_playtime_short">
        <translation>Playtime Left</translation>
    </message>
    <message id="error">
        <translation>Error</translation>
    </message>
    <message id="error_code_internal">
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message id="exaltation_forge_conversion">
        <translation>conversion</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust">
        <translation>Dust to slivers</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_action">
        <translation>Gives %1 slivers</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_button_hover">
        <translation>Turn %1 exalted dust into %2 exalted slivers.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_button_missing_resources_hover">
        <translation>You do not have enough exalted dust.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_dust_panel_hover">
        <translation>Turn exalted dust into exalted slivers.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers">
        <translation>Slivers to a core</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_action">
        <translation>Gives %1 exalted core</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_button_hover">
        <translation>Turn %1 exalted slivers into one exalted core.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_button_missing_resources_hover">
        <translation>You do not have enough exalted slivers.</translation>
    </message>
    <message id="exaltation_forge_conversion_convert_slivers_panel_hover">
        <translation>Turn exalted slivers into an exalted core.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit">
        <translation>Raise the dust limit</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_action">
        <translation>Raises the limit from %1 to %2</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_button_hover">
        <translation>Pay %1 exalted dust to raise the limit from %2 to %3.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover">
        <translation>You do not have enough exalted dust.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_maximum_action">
        <translation>The dust limit is at its maximum.</translation>
    </message>
    <message id="exaltation_forge_conversion_increase_dust_limit_panel_hover">
        <translation>You can hold at most %1 exalted dust. Pay dust to raise this limit.</translation>
    </message>
    <message id="exaltation_forge_conversion_tab_caption">
        <translation>Conversion</translation>
    </message>
    <message id="exaltation_forge_dialog_caption">
        <translation>Exaltation Forge</translation>
    </message>
    <message id="exaltation_forge_fusion">
        <translation>fusion</translation>
    </message>
    <message id="exaltation_forge_fusion_dust_cost_hover_text">
        <translation>A fusion costs %1 exalted dust.</translation>
    </message>
    <message id="exaltation_forge_fusion_dust_cost_to_expensive_hover_text">
        <translation>A fusion costs %1 exalted dust, and you do not have that much.</translation>
    </message>
    <message id="exaltation_forge_fusion_improve_loss_chance_hover_text">
        <translation>Pay one exalted core to lower the chance of losing the tier to %1%.</translation>
    </message>
    <message id="exaltation_forge_fusion_improve_success_chance_hover_text">
        <translation>Pay one exalted core to raise the success chance from %1% to %2%.</translation>
    </message>
    <message id="exaltation_forge_fusion_improved_tier_loss">
        <translation>Lower to %1%</translation>
    </message>
    <message id="exaltation_forge_fusion_need_to_select_items_hover_text">
        <translation>Choose an object and its resource object first.</translation>
    </message>
    <message id="exaltation_forge_fusion_not_enough_resources_hover_text">
        <translation>You lack what the fusion needs.</translation>
    </message>
    <message id="exaltation_forge_fusion_not_item_to_select_hover_text">
        <translation>You have no objects that can be fused.</translation>
    </message>
    <message id="exaltation_forge_fusion_perform_fusion_hover_text">
        <translation>Fuse the two objects.</translation>
    </message>
    <message id="exaltation_forge_fusion_reduce_to_normal_loss_chance_chance_hover_text">
        <translation>The chance of losing the tier is lowered. Click to keep your exalted core.</translation>
    </message>
    <message id="exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text">
        <translation>The success chance is %1% instead of %2%. Click to keep your exalted core.</translation>
    </message>
    <message id="exaltation_forge_fusion_requirements_caption">
        <translation>Fusion requirements</translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_hover_text">
        <translation>This object is used up by the fusion. </translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_t0_destory_hover_text">
        <translation>A failed fusion destroys it.</translation>
    </message>
    <message id="exaltation_forge_fusion_resource_item_tier_loss_hover_text">
        <translation>A failed fusion may lower the tier of the chosen object.</translation>
    </message>
    <message id="exaltation_forge_fusion_select_item_hover_text">
        <translation>Choose the object whose tier the fusion raises.</translation>
    </message>
    <message id="exaltation_forge_fusion_success_chance">
        <translation>Success chance</translation>
    </message>
    <message id="exaltation_forge_fusion_success_chance_improvement">
        <translation>Raise to %1%</translation>
    </message>
    <message id="exaltation_forge_fusion_tab_caption">
        <translation>Fusion</translation>
    </message>
    <message id="exaltation_forge_fusion_tier_loss">
        <translation>Tier loss</translation>
    </message>
    <message id="exaltation_forge_fusion_what_is_fusion">
        <translation>What is a fusion?</translation>
    </message>
    <message id="exaltation_forge_fusion_what_is_fusion_additional">
        <translation>A fusion joins two objects of one kind into one object of the next tier.</translation>
    </message>
    <message id="exaltation_forge_fusion_why_use_cores">
        <translation>Why use exalted cores?</translation>
    </message>
    <message id="exaltation_forge_fusion_why_use_cores_additional">
        <translation>An exalted core raises the success chance or lowers the chance of losing the tier.</translation>
    </message>
    <message id="exaltation_forge_info_dialog_caption">
        <translation>Exaltation Forge</translation>
    </message>
    <message id="exaltation_forge_no_item_selected_hover_text">
        <translation>No object is chosen yet.</translation>
    </message>
    <message id="exaltation_forge_readonly_mode_hover_area">
        <translation>You can only look at the %1 here. Stand at an exaltation forge to use it.</translation>
    </message>
    <message id="exaltation_forge_readonly_mode_hover_button">
        <translation>Stand at an exaltation forge to use it.</translation>
    </message>
    <message id="exaltation_forge_request_transfer_hover_area">
        <translation>Transfer the tier.</translation>
    </message>
    <message id="exaltation_forge_select_fusion_item_caption">
        <translation>Choose an object to fuse</translation>
    </message>
    <message id="exaltation_forge_select_source_and_target_transfer_objects_hover_area">
        <translation>Choose both objects of the transfer first.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_items_caption">
        <translation>Choose the objects of the transfer</translation>
    </message>
    <message id="exaltation_forge_select_transfer_no_source_item_to_select_hover_area">
        <translation>You have no object whose tier can be transferred.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_not_source_item_select_hover_area">
        <translation>Choose the object whose tier is transferred first.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_not_target_item_to_select_hover_area">
        <translation>You have no object that can receive this tier.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_source_item_hover_area">
        <translation>Choose the object whose tier is transferred.</translation>
    </message>
    <message id="exaltation_forge_select_transfer_target_item_hover_area">
        <translation>Choose the object that receives the tier.</translation>
    </message>
    <message id="exaltation_forge_selected_source_transfer_object_hover_area">
        <translation>%1 of tier %2 gives up its tier.</translation>
    </message>
    <message id="exaltation_forge_transfe_dust_cost_to_expensive_hover_text">
        <translation>A transfer costs %1 exalted dust, and you do not have that much.</translation>
    </message>
    <message id="exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text">
        <translation>A transfer costs one exalted core and %1 exalted dust, and you have no exalted core.</translation>
    </message>
    <message id="exaltation_forge_transfer">
        <translation>transfer</translation>
    </message>
    <message id="exaltation_forge_transfer_dust_costs_hover_area">
        <translation>A transfer costs %1 exalted dust.</translation>
    </message>
    <message id="exaltation_forge_transfer_exalted_core_costs_hover_area">
        <translation>A transfer costs one exalted core.</translation>
    </message>
    <message id="exaltation_forge_transfer_requirements_caption">
        <translation>Transfer requirements</translation>
    </message>
    <message id="exaltation_forge_transfer_resources_need_objects_hover_area">
        <translation>You lack what the transfer needs.</translation>
    </message>
    <message id="exaltation_forge_transfer_tab_caption">
        <translation>Transfer</translation>
    </message>
    <message id="exaltation_forge_transfer_what_is_transfer">
        <translation>A transfer moves an object's tier, less one, onto another object.</translation>
    </message>
    <message id="exaltation_forge_what_are_tiers_for">
        <translation>What are tiers for?</translation>
    </message>
    <message id="exaltation_forge_what_are_tiers_for_additional">
        <translation>A higher tier gives an object a stronger special effect.</translation>
    </message>
    <message id="exaltation_forge_what_are_upgrade_categories_for">
        <translation>What are classes for?</translation>
    </message>
    <message id="exaltation_forge_what_are_upgrade_categories_for_additional">
        <translation>An object's class decides how high its tier can be raised and what a fusion costs.</translation>
    </message>
    <message id="exaltation_result_bonus_downgrade_resource_object">
        <translation>The resource object was kept one tier lower.</translation>
    </message>
    <message id="exaltation_result_bonus_keep_resource_object">
        <translation>The resource object was kept.</translation>
    </message>
    <message id="exaltation_result_bonus_no_core_cost_plural">
        <translation>The forge kept back your %1 exalted cores.</translation>
    </message>
    <message id="exaltation_result_bonus_no_core_cost_singular">
        <translation>The forge kept back your exalted core.</translation>
    </message>
    <message id="exaltation_result_bonus_no_dust_cost">
        <translation>The forge took none of the %1 exalted dust.</translation>
    </message>
    <message id="exaltation_result_bonus_no_gold_cost">
        <translation>The forge took none of the %1 gold.</translation>
    </message>
    <message id="exaltation_result_bonus_tier_loss_prevention_triggered">
        <translation>The object kept its tier.</translation>
    </message>
    <message id="exaltation_result_bonus_tier_loss_prevention_triggered_tier0">
        <translation>The resource object was kept.</translation>
    </message>
    <message id="exaltation_result_bonus_upgrade_double_upgrade">
        <translation>The object was raised two tiers.</translation>
    </message>
    <message id="exaltation_result_bonus_upgrade_resource_object">
        <translation>The resource object was raised one tier.</translation>
    </message>
    <message id="exaltation_result_fusion_caption">
        <translation>Fusion Result</translation>
    </message>
    <message id="exaltation_result_fusion_result_fail">
        <translation>&lt;font color="%1"&gt;The fusion failed.&lt;/font&gt;</translation>
    </message>
    <message id="exaltation_result_fusion_result_success">
        <translation>&lt;font color="%1"&gt;The fusion succeeded.&lt;/font&gt;</translation>
    </message>
    <message id="exaltation_result_transfer_caption">
        <translation>Transfer Result</translation>
    </message>
    <message id="exaltation_result_transfer_result">
        <translation>&lt;font color="%1"&gt;The tier was transferred.&lt;/font&gt;</translation>
    </message>
    <message id="exivaoptions_allow_VIPs">
        <translation>My VIPs</translation>
    </message>
    <message id="exivaoptions_allow_characterr_whitelist">
        <translation>The characters of the whitelist</translation>
    </message>
    <message id="exivaoptions_allow_everyone">
        <translation>Everyone may locate me</translation>
    </message>
    <message id="exivaoptions_allow_guild">
        <translation>Members of my guild</translation>
    </message>
    <message id="exivaoptions_allow_guild_war_info">
        <translation>Members of guilds at war with yours may always locate you.</translation>
    </message>
    <message id="exivaoptions_allow_guild_whitelist">
        <translation>The members of the guilds of the whitelist</translation>
    </message>
    <message id="exivaoptions_allow_party">
        <translation>Members of my party</translation>
    </message>
    <message id="exivaoptions_allow_selected_groups">
        <translation>Only these may locate me:</translation>
    </message>
    <message id="exivaoptions_caption">
        <translation>Locate Options</translation>
    </message>
    <message id="exivaoptions_character_whitelist_caption">
        <translation>Character whitelist</translation>
    </message>
    <message id="exivaoptions_guild_whitelist_caption">
        <translation>Guild whitelist</translation>
    </message>
    <message id="exivaoptions_only_optional_pvp_caption">
        <translation>Locate Options</translation>
    </message>
    <message id="exivaoptions_only_optional_pvp_text">
        <translation>These options exist only on optional PvP worlds.</translation>
    </message>
    <message id="exivaoptions_toggle_allow_everyone_to_false">
        <translation>Only the groups you chose may locate you now.</translation>
    </message>
    <message id="exivaoptions_toggle_allow_everyone_to_true">
        <translation>Everyone may locate you now.</translation>
    </message>
    <message id="exp_to_levelup_progress_tooltip">
        <translation>%1 experience points to the next level.
At %2 experience points per hour you reach it in %3.</translation>
    </message>
    <message id="exp_to_levelup_tooltip">
        <translation>%1 experience points to the next level.</translation>
    </message>
    <message id="experience">
        <translation>Experience</translation>
    </message>
    <message id="experience_gain">
        <translation>XP Gain Rate</translation>
    </message>
    <message id="experience_short">
        <translation>XP</translation>
    </message>
    <message id="false_information_to_brakkon_reason_caption">
        <translation>Giving Brakkon false information</translation>
    </message>
    <message id="false_information_to_brakkon_statement_example">
        <translation>A statement or text that counts as: giving brakkon false information.</translation>
    </message>
    <message id="first_go_downstairs">
        <translation>First go downstairs.</translation>
    </message>
    <message id="first_go_upstairs">
        <translation>First go upstairs.</translation>
    </message>
    <message id="fishing">
        <translation>Fishing</translation>
    </message>
    <message id="fist_fighting">
        <translation>Fist Fighting</translation>
    </message>
    <message id="food">
        <translation>Food</translation>
    </message>
    <message id="food_hungry_tooltip">
        <translation>You are hungry.</translation>
    </message>
    <message id="food_tooltip">
        <translation>You are full for another %1.</translation>
    </message>
    <message id="fps_text">
        <translation>FPS: %1</translation>
    </message>
    <message id="friends_account_search_tableview_column_world">
        <translation>World</translation>
    </message>
    <message id="friends_changefriendgroup_close_friends">
        <translation>Close Friends</translation>
    </message>
    <message id="friends_changefriendgroup_contacts">
        <translation>Contacts</translation>
    </message>
    <message id="friends_changefriendgroup_friends">
        <translation>Friends</translation>
    </message>
    <message id="friends_friendgroup_closefriends">
        <translation>Close Friend</translation>
    </message>
    <message id="friends_friendgroup_contacts">
        <translation>Contact</translation>
    </message>
    <message id="friends_friendgroup_friends">
        <translation>Friend</translation>
    </message>
    <message id="friends_friendlist_friendgroup">
        <translation>Group</translation>
    </message>
    <message id="friends_friendlist_mainchar_name">
        <translation>Main Character</translation>
    </message>
    <message id="friends_friendlist_show_all_label">
        <translation>All</translation>
    </message>
    <message id="friends_friendlist_show_close_friends_label">
        <translation>Close Friends</translation>
    </message>
    <message id="friends_friendlist_show_contacts_label">
        <translation>Contacts</translation>
    </message>
    <message id="friends_friendlist_show_friends_label">
        <translation>Friends</translation>
    </message>
    <message id="friends_unfriend">
        <translation>Remove Friend</translation>
    </message>
    <message id="friends_unfriend_confirmation">
        <translation>Do you really want to remove %1 from your friends?</translation>
    </message>
    <message id="friends_unfriend_confirmation_title">
        <translation>Remove Friend</translation>
    </message>
    <message id="game_server_not_responding">
        <translation>The game server is not responding.</translation>
    </message>
    <message id="game_server_not_responding_delay">
        <translation>The connection will be closed in %1.</translation>
    </message>
    <message id="gamefiles_wait_text">
        <translation>The game files are still loading. Please wait.</translation>
    </message>
    <message id="gameserver_reconnection_attempt">
        <translation>Reconnecting to the game world (attempt %1)...</translation>
    </message>
    <message id="generally_objectionable_name_example">
        <translation>A name that counts as: generally objectionable.</translation>
    </message>
    <message id="generally_objectionable_reason_caption">
        <translation>Generally objectionable</translation>
    </message>
    <message id="generally_objectionable_statement_example">
        <translation>A statement or text that counts as: generally objectionable.</translation>
    </message>
    <message id="get_premium">
        <translation>Get Premium</translation>
    </message>
    <message id="give_translation_caption">
        <translation>Translation (if not in English):</translation>
    </message>
    <message id="gloabl_blacklisting_settings">
        <translation>Global Ignore Settings</translation>
    </message>
    <message id="gloabl_whitelisting_settings">
        <translation>Global Accept Settings</translation>
    </message>
    <message id="gold_balance_tooltip">
        <translation>Bank: %1, carried: %2</translation>
    </message>
    <message id="graphics_setting_requires_restart_caption">
        <translation>Restart Required</translation>
    </message>
    <message id="graphics_setting_requires_restart_text">
        <translation>The changed graphics settings take effect when the client is started again.</translation>
    </message>
    <message id="harassing_name_example">
        <translation>A name that counts as: harassing.</translation>
    </message>
    <message id="harassing_reason_caption">
        <translation>Harassing</translation>
    </message>
    <message id="harassing_statement_example">
        <translation>A statement or text that counts as: harassing.</translation>
    </message>
    <message id="gold_coin">
        <translation>gold coin</translation>
    </message>
    <message id="hide_premium_features_tooltip">
        <translation>Hide Premium Features</translation>
    </message>
    <message id="hint_area_title">
        <translation>Hint</translation>
    </message>
    <message id="hireling_select_outfit_caption">
        <translation>Select Hireling Outfit</translation>
    </message>
    <message id="hireling_try_outfit_caption">
        <translation>Try Hireling Outfit</translation>
    </message>
    <message id="hirelingconfiguration_caption">
        <translation>Configure Your Hireling</translation>
    </message>
    <message id="hirelingconfiguration_description">
        <translation>Choose a name and a sex for your new hireling.</translation>
    </message>
    <message id="hirelingconfiguration_hireling_name">
        <translation>Name:</translation>
    </message>
    <message id="hirelingconfiguration_hireling_sex">
        <translation>Sex:</translation>
    </message>
    <message id="hirelingconfiguration_sex_female">
        <translation>Female</translation>
    </message>
    <message id="hirelingconfiguration_sex_male">
        <translation>Male</translation>
    </message>
    <message id="history">
        <translation>History</translation>
    </message>
    <message id="hit_points">
        <translation>Hit Points</translation>
    </message>
    <message id="hokey_preset_name_taken_caption">
        <translation>Name Taken</translation>
    </message>
    <message id="hokey_preset_name_taken_text">
        <translation>A hotkey preset named "%1" already exists.</translation>
    </message>
    <message id="hotkey_already_in_use">
        <translation>This key is already used by another hotkey.</translation>
    </message>
    <message id="hotkey_already_in_use_hardcoded">
        <translation>This key is reserved by the client.</translation>
    </message>
    <message id="hotkey_empty">
        <translation>Empty</translation>
    </message>
    <message id="hotkey_equip_object">
        <translation>Equip Object</translation>
    </message>
    <message id="hotkey_preset_switched">
        <translation>Hotkey preset "%1" is now active.</translation>
    </message>
    <message id="hotkey_use_object">
        <translation>Use Object</translation>
    </message>
    <message id="hotkey_use_object_on_target">
        <translation>Use Object on Target</translation>
    </message>
    <message id="hotkey_use_object_on_yourself">
        <translation>Use Object on Yourself</translation>
    </message>
    <message id="hotkey_use_object_with_crosshair">
        <translation>Use Object with Crosshair</translation>
    </message>
    <message id="hotkeys_equip_object">
        <translation>Equip or unequip</translation>
    </message>
    <message id="hotkeys_equip_smart_mode">
        <translation>Smart mode</translation>
    </message>
    <message id="hotkeys_equip_smart_mode_toolitp">
        <translation>Equips the object if it is not worn, and takes it off if it is.</translation>
    </message>
    <message id="hotkeys_select_object">
        <translation>Select Object</translation>
    </message>
    <message id="hotkeys_send_automatically">
        <translation>Send automatically</translation>
    </message>
    <message id="hotkeys_use_object">
        <translation>Use</translation>
    </message>
    <message id="hotkeys_use_on_target">
        <translation>Use on target</translation>
    </message>
    <message id="hotkeys_use_on_yourself">
        <translation>Use on yourself</translation>
    </message>
    <message id="hotkeys_with_crosshair">
        <translation>Use with crosshair</translation>
    </message>
    <message id="house_auctioned_tooltip">
        <translation>Up for auction</translation>
    </message>
    <message id="house_not_auctionable_tooltip">
        <translation>Not for auction</translation>
    </message>
    <message id="house_owned_tooltip">
        <translation>Owned</translation>
    </message>
    <message id="houses_action_accept_transfer_dialog_caption">
        <translation>Accept House Transfer</translation>
    </message>
    <message id="houses_action_auction_dialog_caption">
        <translation>Bid on House</translation>
    </message>
    <message id="houses_action_cancel_move_out_dialog_caption">
        <translation>Cancel Moving Out</translation>
    </message>
    <message id="houses_action_cancel_transfer_dialog_caption">
        <translation>Cancel House Transfer</translation>
    </message>
    <message id="houses_action_confirm_accept_transfer_message">
        <translation>Do you want to take over %1 from %2 on %3 for %4 gold?</translation>
    </message>
    <message id="houses_action_confirm_bid_message">
        <translation>Do you want to bid up to %2 gold on %1? The rent is %3 gold a month.</translation>
    </message>
    <message id="houses_action_confirm_cancel_move_out_message">
        <translation>Do you want to stay in %1 instead of moving out on %2?</translation>
    </message>
    <message id="houses_action_confirm_cancel_transfer_message">
        <translation>Do you want to cancel handing %1 over on %2 to %3?</translation>
    </message>
    <message id="houses_action_confirm_caption">
        <translation>Confirm House Action</translation>
    </message>
    <message id="houses_action_confirm_move_out_message">
        <translation>Do you want to move out of %1 on %2?</translation>
    </message>
    <message id="houses_action_confirm_reject_transfer_message">
        <translation>Do you want to refuse %1, offered to you by %2?</translation>
    </message>
    <message id="houses_action_confirm_transfer_message">
        <translation>Do you want to hand %1 over to %2 on %3 for %4 gold?</translation>
    </message>
    <message id="houses_action_dialog_accept_transfer_information">
        <translation>The house becomes yours at the server save of the transfer day, once the price has been paid from your bank account.</translation>
    </message>
    <message id="houses_action_dialog_bid_less_than_current_hover_text">
        <translation>Your limit must be higher than the highest bid.</translation>
    </message>
    <message id="houses_action_dialog_bids_increase_by_one_hover_text">
        <translation>The highest bid rises one gold above the second highest limit.</translation>
    </message>
    <message id="houses_action_dialog_cancel_move_out_information">
        <translation>You keep the house and go on paying its rent.</translation>
    </message>
    <message id="houses_action_dialog_date_not_in_future_hover_text">
        <translation>The date must lie in the future.</translation>
    </message>
    <message id="houses_action_dialog_empty_field_not_allowed_hover_text">
        <translation>This field must not be empty.</translation>
    </message>
    <message id="houses_action_dialog_form_not_completed_tooltip">
        <translation>Fill in the form first.</translation>
    </message>
    <message id="houses_action_dialog_guhildhall_info_read_information">
        <translation>I have read the information about guild halls.</translation>
    </message>
    <message id="houses_action_dialog_guildhall_additional_information_hover_text">
        <translation>A guild hall may only be handed over to the leader of a guild.</translation>
    </message>
    <message id="houses_action_dialog_move_empties_house">
        <translation>Everything left in the house is sent to your depot.</translation>
    </message>
    <message id="houses_action_dialog_move_on_server_save_hover_text">
        <translation>You move out at the server save of the chosen day.</translation>
    </message>
    <message id="houses_action_dialog_new_owner_accept_hover_text">
        <translation>The new owner must accept the transfer.</translation>
    </message>
    <message id="houses_action_dialog_no_bids_information">
        <translation>Nobody has bid yet.</translation>
    </message>
    <message id="houses_action_dialog_read_more_guildhall_information">
        <translation>Read more about handing over a guild hall.</translation>
    </message>
    <message id="houses_action_dialog_reject_transfer_information">
        <translation>The house stays with its present owner.</translation>
    </message>
    <message id="houses_action_dialog_section_auction_information_caption">
        <translation>Auction</translation>
    </message>
    <message id="houses_action_dialog_section_move_information_caption">
        <translation>Moving Out</translation>
    </message>
    <message id="houses_action_dialog_section_property_information_caption">
        <translation>Property</translation>
    </message>
    <message id="houses_action_dialog_section_transfer_information_caption">
        <translation>Transfer</translation>
    </message>
    <message id="houses_action_dialog_transfer_information">
        <translation>The house changes hands at the server save of the chosen day.</translation>
    </message>
    <message id="houses_action_dialog_transfer_on_server_save_hover_text">
        <translation>The transfer happens at the server save of the chosen day.</translation>
    </message>
    <message id="houses_action_dialog_winning_bid_information">
        <translation>The highest limit wins when the auction ends.</translation>
    </message>
    <message id="houses_action_move_out_dialog_caption">
        <translation>Move Out</translation>
    </message>
    <message id="houses_action_name_accept_transfer">
        <translation>Accept</translation>
    </message>
    <message id="houses_action_name_bid">
        <translation>Bid</translation>
    </message>
    <message id="houses_action_name_cancel_move_out">
        <translation>Stay</translation>
    </message>
    <message id="houses_action_name_cancel_transfer">
        <translation>Cancel Transfer</translation>
    </message>
    <message id="houses_action_name_move_out">
        <translation>Move Out</translation>
    </message>
    <message id="houses_action_name_reject_transfer">
        <translation>Refuse</translation>
    </message>
    <message id="houses_action_name_transfer">
        <translation>Transfer</translation>
    </message>
    <message id="houses_action_reject_transfer_dialog_caption">
        <translation>Refuse House Transfer</translation>
    </message>
    <message id="houses_action_transfer_dialog_caption">
        <translation>Transfer House</translation>
    </message>
    <message id="houses_actions_accept_transfer_failed">
        <translation>The transfer could not be accepted.</translation>
    </message>
    <message id="houses_actions_accept_transfer_success">
        <translation>You have accepted the transfer.</translation>
    </message>
    <message id="houses_actions_bid_failed">
        <translation>Your bid was not accepted.</translation>
    </message>
    <message id="houses_actions_bid_success">
        <translation>Your bid was accepted. You are the highest bidder.</translation>
    </message>
    <message id="houses_actions_bid_success_outbidden">
        <translation>Your bid was accepted, but another bidder's limit is higher.</translation>
    </message>
    <message id="houses_actions_cancel_move_out_failed">
        <translation>Moving out could not be cancelled.</translation>
    </message>
    <message id="houses_actions_cancel_move_out_success">
        <translation>You stay in the house.</translation>
    </message>
    <message id="houses_actions_cancel_transfer_failed">
        <translation>The transfer could not be cancelled.</translation>
    </message>
    <message id="houses_actions_cancel_transfer_success">
        <translation>The transfer has been cancelled.</translation>
    </message>
    <message id="houses_actions_move_out_failed">
        <translation>Moving out could not be arranged.</translation>
    </message>
    <message id="houses_actions_move_out_success">
        <translation>You will move out on the chosen day.</translation>
    </message>
    <message id="houses_actions_reject_transfer_failed">
        <translation>The transfer could not be refused.</translation>
    </message>
    <message id="houses_actions_reject_transfer_success">
        <translation>You have refused the transfer.</translation>
    </message>
    <message id="houses_actions_result_caption">
        <translation>House Action</translation>
    </message>
    <message id="houses_actions_transfer_failed">
        <translation>The transfer could not be arranged.</translation>
    </message>
    <message id="houses_actions_transfer_success">
        <translation>The transfer has been arranged.</translation>
    </message>
    <message id="houses_amount_plural">
        <translation>houses</translation>
    </message>
    <message id="houses_amount_singular">
        <translation>house</translation>
    </message>
    <message id="houses_details_auction_no_bids">
        <translation>No bids yet.</translation>
    </message>
    <message id="houses_details_label_beds">
        <translation>Beds:</translation>
    </message>
    <message id="houses_details_label_rent">
        <translation>Rent:</translation>
    </message>
    <message id="houses_details_label_size">
        <translation>Size:</translation>
    </message>
    <message id="houses_details_label_sqm">
        <translation>sqm</translation>
    </message>
    <message id="houses_details_label_status">
        <translation>Status:</translation>
    </message>
    <message id="houses_details_show_on_map">
        <translation>Show on Map</translation>
    </message>
    <message id="houses_details_unoccupied">
        <translation>Nobody lives here, and the house is not auctioned.</translation>
    </message>
    <message id="houses_details_updating">
        <translation>The house's state is being updated.</translation>
    </message>
    <message id="houses_error_message_bid1">
        <translation>Your character must be premium to bid on houses.</translation>
    </message>
    <message id="houses_error_message_bid10">
        <translation>You already rent this house.</translation>
    </message>
    <message id="houses_error_message_bid11">
        <translation>Your character bids on another house already.</translation>
    </message>
    <message id="houses_error_message_bid12">
        <translation>You hold %1 of at most %2.</translation>
    </message>
    <message id="houses_error_message_bid13">
        <translation>You hold %1 in all of at most %2.</translation>
    </message>
    <message id="houses_error_message_bid14">
        <translation>Your bid is lower than the current bid.</translation>
    </message>
    <message id="houses_error_message_bid15">
        <translation>You do not have enough gold in your bank account.</translation>
    </message>
    <message id="houses_error_message_bid16">
        <translation>Your guild does not have enough gold in its bank account.</translation>
    </message>
    <message id="houses_error_message_bid17">
        <translation>Your character must have been in the game world before bidding.</translation>
    </message>
    <message id="houses_error_message_bid18">
        <translation>Your character is marked for deletion.</translation>
    </message>
    <message id="houses_error_message_bid19">
        <translation>Houses may not be bid on in this world.</translation>
    </message>
    <message id="houses_error_message_bid2">
        <translation>Your character is not allowed to bid on houses.</translation>
    </message>
    <message id="houses_error_message_bid20">
        <translation>This house is being renovated.</translation>
    </message>
    <message id="houses_error_message_bid21">
        <translation>Your account is on probation and may not bid.</translation>
    </message>
    <message id="houses_error_message_bid22">
        <translation>Your character must belong to a guild to bid on guild halls.</translation>
    </message>
    <message id="houses_error_message_bid23">
        <translation>Bids are paused during the server save.</translation>
    </message>
    <message id="houses_error_message_bid3">
        <translation>Your character has been banished and may not bid.</translation>
    </message>
    <message id="houses_error_message_bid4">
        <translation>You may bid again from %1 on.</translation>
    </message>
    <message id="houses_error_message_bid5">
        <translation>Only guild leaders may bid on guild halls.</translation>
    </message>
    <message id="houses_error_message_bid6">
        <translation>Your guild may hold no further guild hall.</translation>
    </message>
    <message id="houses_error_message_bid7">
        <translation>Your character's level is too low to bid.</translation>
    </message>
    <message id="houses_error_message_bid8">
        <translation>This house is not up for auction.</translation>
    </message>
    <message id="houses_error_message_bid9">
        <translation>The auction of this house has ended.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer1">
        <translation>Your character must be premium to take over houses.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer10">
        <translation>Your character is marked for deletion.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer11">
        <translation>Your character's level is too low.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer12">
        <translation>The house is being renovated.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer13">
        <translation>The transfer date has passed.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer14">
        <translation>Your character bids on another house.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer15">
        <translation>Houses may not change hands in this world.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer16">
        <translation>Your account is on probation.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer17">
        <translation>The transfer has not been accepted yet.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer18">
        <translation>Transfers are paused during the server save.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer2">
        <translation>Your character is not allowed to take over houses.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer3">
        <translation>The transfer has already been accepted.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer4">
        <translation>The transfer has been withdrawn.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer5">
        <translation>You already hold as many houses as allowed.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer6">
        <translation>You do not have enough gold in your bank account for the price.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer7">
        <translation>Only guild leaders may take over guild halls.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer8">
        <translation>Your guild may hold no further guild hall.</translation>
    </message>
    <message id="houses_error_message_incoming_transfer9">
        <translation>Your character has been banished.</translation>
    </message>
    <message id="houses_error_message_own_house1">
        <translation>You do not rent this house.</translation>
    </message>
    <message id="houses_error_message_own_house10">
        <translation>The new owner's account is not premium.</translation>
    </message>
    <message id="houses_error_message_own_house11">
        <translation>The new owner already holds as many houses as allowed.</translation>
    </message>
    <message id="houses_error_message_own_house12">
        <translation>The new owner has been banished.</translation>
    </message>
    <message id="houses_error_message_own_house13">
        <translation>The new owner is marked for deletion.</translation>
    </message>
    <message id="houses_error_message_own_house14">
        <translation>The new owner is not a guild leader.</translation>
    </message>
    <message id="houses_error_message_own_house15">
        <translation>The new owner's guild may hold no further guild hall.</translation>
    </message>
    <message id="houses_error_message_own_house16">
        <translation>The price is too high.</translation>
    </message>
    <message id="houses_error_message_own_house17">
        <translation>The date lies in the past.</translation>
    </message>
    <message id="houses_error_message_own_house18">
        <translation>The date must lie within the next 30 days.</translation>
    </message>
    <message id="houses_error_message_own_house19">
        <translation>The rent is not paid up to the date.</translation>
    </message>
    <message id="houses_error_message_own_house2">
        <translation>A move-out is already scheduled.</translation>
    </message>
    <message id="houses_error_message_own_house20">
        <translation>Only the guild leader may give up the guild hall.</translation>
    </message>
    <message id="houses_error_message_own_house21">
        <translation>The house is being renovated.</translation>
    </message>
    <message id="houses_error_message_own_house22">
        <translation>Houses may not change hands in this world.</translation>
    </message>
    <message id="houses_error_message_own_house23">
        <translation>Your character has been banished.</translation>
    </message>
    <message id="houses_error_message_own_house24">
        <translation>Your account is on probation.</translation>
    </message>
    <message id="houses_error_message_own_house25">
        <translation>The new owner bids on another house.</translation>
    </message>
    <message id="houses_error_message_own_house26">
        <translation>The new owner's level is too low.</translation>
    </message>
    <message id="houses_error_message_own_house27">
        <translation>The house was rented too recently.</translation>
    </message>
    <message id="houses_error_message_own_house28">
        <translation>Changes are paused during the server save.</translation>
    </message>
    <message id="houses_error_message_own_house3">
        <translation>A transfer is already scheduled.</translation>
    </message>
    <message id="houses_error_message_own_house4">
        <translation>No move-out is scheduled.</translation>
    </message>
    <message id="houses_error_message_own_house5">
        <translation>No transfer is scheduled.</translation>
    </message>
    <message id="houses_error_message_own_house6">
        <translation>The transfer has already been accepted.</translation>
    </message>
    <message id="houses_error_message_own_house7">
        <translation>The new owner does not exist.</translation>
    </message>
    <message id="houses_error_message_own_house8">
        <translation>The new owner lives in another world.</translation>
    </message>
    <message id="houses_error_message_own_house9">
        <translation>You cannot transfer the house to yourself.</translation>
    </message>
    <message id="houses_filter_all_states">
        <translation>All States</translation>
    </message>
    <message id="houses_filter_auctioned">
        <translation>Auctioned</translation>
    </message>
    <message id="houses_filter_guildhalls">
        <translation>Guild Halls</translation>
    </message>
    <message id="houses_filter_houses_flats">
        <translation>Houses and Flats</translation>
    </message>
    <message id="houses_filter_rented">
        <translation>Rented</translation>
    </message>
    <message id="houses_house_is_shop_tooltip">
        <translation>This house is a shop.</translation>
    </message>
    <message id="houses_incoming_transfer_tooltip">
        <translation>This house is offered to you.</translation>
    </message>
    <message id="houses_label_date">
        <translation>Date:</translation>
    </message>
    <message id="houses_label_end_time">
        <translation>End:</translation>
    </message>
    <message id="houses_label_highest_bid">
        <translation>Highest bid:</translation>
    </message>
    <message id="houses_label_highest_bidder">
        <translation>Highest bidder:</translation>
    </message>
    <message id="houses_label_move_date">
        <translation>Moving out on:</translation>
    </message>
    <message id="houses_label_name">
        <translation>Name:</translation>
    </message>
    <message id="houses_label_new_owner">
        <translation>New owner:</translation>
    </message>
    <message id="houses_label_paid_until">
        <translation>Paid until:</translation>
    </message>
    <message id="houses_label_price">
        <translation>Price:</translation>
    </message>
    <message id="houses_label_rentee">
        <translation>Rented by:</translation>
    </message>
    <message id="houses_label_set_bid_limit">
        <translation>Your bid limit:</translation>
    </message>
    <message id="houses_label_transfer_date">
        <translation>Transfer on:</translation>
    </message>
    <message id="houses_label_transfer_price">
        <translation>Price:</translation>
    </message>
    <message id="houses_label_your_limit">
        <translation>Your limit:</translation>
    </message>
    <message id="houses_no_house_selected">
        <translation>No house selected</translation>
    </message>
    <message id="houses_outgoing_transfer_tooltip">
        <translation>You are handing this house over.</translation>
    </message>
    <message id="houses_palceholder_bid_limit">
        <translation>Bid limit</translation>
    </message>
    <message id="houses_palceholder_new_owner">
        <translation>New owner</translation>
    </message>
    <message id="houses_palceholder_price">
        <translation>Price</translation>
    </message>
    <message id="houses_scheduled_for_renovation">
        <translation>Scheduled for renovation</translation>
    </message>
    <message id="houses_scheduled_for_renovation_toolitp">
        <translation>This house is being renovated and cannot be rented.</translation>
    </message>
    <message id="houses_sort_by_auction_end">
        <translation>Auction End</translation>
    </message>
    <message id="houses_sort_by_bid">
        <translation>Bid</translation>
    </message>
    <message id="houses_sort_by_name">
        <translation>Name</translation>
    </message>
    <message id="houses_sort_by_rent">
        <translation>Rent</translation>
    </message>
    <message id="houses_sort_by_size">
        <translation>Size</translation>
    </message>
    <message id="houses_state_auction_bid">
        <translation>Bid:</translation>
    </message>
    <message id="houses_state_auction_caption">
        <translation>Auction</translation>
    </message>
    <message id="houses_state_auction_end">
        <translation>Ends in:</translation>
    </message>
    <message id="houses_state_auctioned">
        <translation>Auctioned</translation>
    </message>
    <message id="houses_state_auctioned_no_bits">
        <translation>(no bids yet)</translation>
    </message>
    <message id="houses_state_empty_caption">
        <translation>Unoccupied</translation>
    </message>
    <message id="houses_state_move_out_pending_caption">
        <translation>Moving Out</translation>
    </message>
    <message id="houses_state_rented_by">
        <translation>Rented by</translation>
    </message>
    <message id="houses_state_rented_caption">
        <translation>Rented</translation>
    </message>
    <message id="houses_state_transfer_pending_caption">
        <translation>Transfer Pending</translation>
    </message>
    <message id="houses_state_unoccupied">
        <translation>Unoccupied</translation>
    </message>
    <message id="houses_state_updating_caption">
        <translation>Updating</translation>
    </message>
    <message id="houses_your_house_tooltip">
        <translation>You rent this house.</translation>
    </message>
    <message id="howtoruleviolationreport_caption">
        <translation>How to Report a Rule Violation</translation>
    </message>
    <message id="howtoruleviolationreport_text">
        <translation>To report a player, open the context menu on the player's name or statement and choose &quot;Report&quot;. Describe what happened, choose a reason and send the report.</translation>
    </message>
    <message id="houses_my_houses_town_name">
        <translation>My Houses</translation>
    </message>
    <message id="hp_mana_lenshelp">
        <translation>Your character's hit points and mana, each with its current and its highest value. A right click lets you switch this panel and the status bar on and off.</translation>
    </message>
    <message id="hp_mana_lenshelp_caption">
        <translation>Hit Points and Mana</translation>
    </message>
    <message id="Count">
        <translation>Count</translation>
    </message>
    <message id="cyclopedia_analytics_caption">
        <translation>Analytics</translation>
    </message>
    <message id="cyclopedia_analytics_lenshelp">
        <translation>Opens and closes the analysers and trackers. The hunting session analyser is for premium accounts.</translation>
    </message>
    <message id="cyclopedia_analytics_lenshelp_caption">
        <translation>Analytics Selector</translation>
    </message>
    <message id="cyclopedia_hunting_analyser_premium_only">
        <translation>The hunting session analyser is for premium accounts only.</translation>
    </message>
    <message id="cyclopedia_open_boss_tracker">
        <translation>Boss Tracker</translation>
    </message>
    <message id="cyclopedia_open_damageinput_analyser">
        <translation>Damage Input Analyser</translation>
    </message>
    <message id="cyclopedia_open_hunting_session_analyser">
        <translation>Hunting Session Analyser</translation>
    </message>
    <message id="cyclopedia_open_impact_analyser">
        <translation>Impact Analyser</translation>
    </message>
    <message id="cyclopedia_open_loot_analyser">
        <translation>Loot Analyser</translation>
    </message>
    <message id="cyclopedia_open_loot_tracker">
        <translation>Loot Tracker</translation>
    </message>
    <message id="cyclopedia_open_party_hunt_analyser">
        <translation>Party Hunt Analyser</translation>
    </message>
    <message id="cyclopedia_open_progress_analyser">
        <translation>Progress Analyser</translation>
    </message>
    <message id="cyclopedia_open_waste_analyser">
        <translation>Waste Analyser</translation>
    </message>
    <message id="damage">
        <translation>Damage</translation>
    </message>
    <message id="file_save_failed">
        <translation>The file could not be saved. %1</translation>
    </message>
    <message id="healing">
        <translation>Healing</translation>
    </message>
    <message id="huntinganalyser_base_xp_per_hour">
        <translation>Raw XP/h</translation>
    </message>
    <message id="huntinganalyser_base_xpgain">
        <translation>Raw XP Gain</translation>
    </message>
    <message id="huntinganalyser_caption">
        <translation>Hunting Session</translation>
    </message>
    <message id="huntinganalyser_copy_data">
        <translation>Copy to Clipboard</translation>
    </message>
    <message id="huntinganalyser_dph">
        <translation>Damage, last hour</translation>
    </message>
    <message id="huntinganalyser_gain">
        <translation>Loot</translation>
    </message>
    <message id="huntinganalyser_gain_waste_sum">
        <translation>Balance</translation>
    </message>
    <message id="huntinganalyser_hph">
        <translation>Healing, last hour</translation>
    </message>
    <message id="huntinganalyser_item">
        <translation>%1x %2</translation>
    </message>
    <message id="huntinganalyser_killed_monsters">
        <translation>Killed Monsters</translation>
    </message>
    <message id="huntinganalyser_lenshelp">
        <translation>Sums up the current hunting session: its length, experience, loot, supplies and balance, damage and healing, the monsters killed and the items looted.</translation>
    </message>
    <message id="huntinganalyser_lenshelp_caption">
        <translation>Hunting Session Analyser</translation>
    </message>
    <message id="huntinganalyser_looted_items">
        <translation>Looted Items</translation>
    </message>
    <message id="huntinganalyser_monster">
        <translation>%1x %2</translation>
    </message>
    <message id="huntinganalyser_no_kills">
        <translation>None</translation>
    </message>
    <message id="huntinganalyser_no_loot">
        <translation>None</translation>
    </message>
    <message id="huntinganalyser_options_tooltip">
        <translation>Options</translation>
    </message>
    <message id="huntinganalyser_reset_session">
        <translation>Reset Session</translation>
    </message>
    <message id="huntinganalyser_save_data_to_file">
        <translation>Save to File</translation>
    </message>
    <message id="huntinganalyser_save_data_to_json">
        <translation>Save as JSON</translation>
    </message>
    <message id="huntinganalyser_session_end">
        <translation>Session end</translation>
    </message>
    <message id="huntinganalyser_session_export_file_name">
        <translation>Hunting_Session_%1.%2</translation>
    </message>
    <message id="huntinganalyser_session_length">
        <translation>Session length</translation>
    </message>
    <message id="huntinganalyser_session_saved">
        <translation>The hunting session was saved to %1.</translation>
    </message>
    <message id="huntinganalyser_session_start">
        <translation>Session start</translation>
    </message>
    <message id="huntinganalyser_session_time">
        <translation>Session data: From %1 to %2</translation>
    </message>
    <message id="huntinganalyser_sessionlength">
        <translation>Session</translation>
    </message>
    <message id="huntinganalyser_show_base_xp">
        <translation>Show Raw XP</translation>
    </message>
    <message id="huntinganalyser_waste">
        <translation>Supplies</translation>
    </message>
    <message id="huntinganalyser_xp_per_hour">
        <translation>XP/h</translation>
    </message>
    <message id="huntinganalyser_xpgain">
        <translation>XP Gain</translation>
    </message>
    <message id="imbuing_apply_imbuement">
        <translation>Imbue</translation>
    </message>
    <message id="imbuing_clear_button_tooltip">
        <translation>Remove the imbuement from this slot with a clearing charm.</translation>
    </message>
    <message id="imbuing_confirm_clearing_text">
        <translation>Do you want to pay %1 gold to clear %2?</translation>
    </message>
    <message id="imbuing_confirm_clearing_title">
        <translation>Confirm Clearing</translation>
    </message>
    <message id="imbuing_confirm_imbuing_text">
        <translation>Do you want to imbue %1 with a success chance of %2% for %3 gold?</translation>
    </message>
    <message id="imbuing_confirm_imbuing_title">
        <translation>Confirm Imbuing</translation>
    </message>
    <message id="imbuing_dialog_caption">
        <translation>Imbue Item</translation>
    </message>
    <message id="imbuing_imbue_button_tooltip">
        <translation>Imbue the chosen slot.</translation>
    </message>
    <message id="imbuing_item_empty_slot_caption">
        <translation>Choose an imbuement</translation>
    </message>
    <message id="imbuing_item_existing_slot_caption">
        <translation>Imbuement in this slot</translation>
    </message>
    <message id="imbuing_item_information_caption">
        <translation>Item</translation>
    </message>
    <message id="imbuing_nothing_available">
        <translation>This item cannot take any imbuement here.</translation>
    </message>
    <message id="imbuing_premium_mark">
        <translation> (Premium)</translation>
    </message>
    <message id="imbuing_protection_charm_tooltip">
        <translation>A protection charm makes the imbuing succeed for sure, at an extra price.</translation>
    </message>
    <message id="imbuing_remove_imbuement">
        <translation>Clear imbuement</translation>
    </message>
    <message id="imbuing_required_materials">
        <translation>Astral sources:</translation>
    </message>
    <message id="maincharacterchange_caption">
        <translation>Change Main Character</translation>
    </message>
    <message id="maincharacterchange_column_character">
        <translation>Character</translation>
    </message>
    <message id="maincharacterchange_column_world">
        <translation>World</translation>
    </message>
    <message id="maincharacterchange_message_nocharacteravailable">
        <translation>None of your characters can become the main character.</translation>
    </message>
    <message id="mitigation_multiplier">
        <translation>Mitigation Multiplier</translation>
    </message>
    <message id="mitigation_multiplier_short">
        <translation>Mitigation</translation>
    </message>
    <message id="monsters_sensitivity_unknown">
        <translation>%1 damage: not known yet</translation>
    </message>
    <message id="noresults">
        <translation>No results found.</translation>
    </message>
    <message id="npc_trade_allow_large_trades_without_warning">
        <translation>Do you really want to %1 %2 pieces at once?</translation>
    </message>
    <message id="npc_trade_allow_large_trades_without_warning_context_menue">
        <translation>Trade Large Amounts Without Warning</translation>
    </message>
    <message id="npc_trade_amount">
        <translation>Amount:</translation>
    </message>
    <message id="npc_trade_buy_backpacks">
        <translation>Buy in Shopping Bags</translation>
    </message>
    <message id="npc_trade_buy_checked_tooltip">
        <translation>You see what the NPC sells</translation>
    </message>
    <message id="npc_trade_buy_tooltip">
        <translation>Show what the NPC sells</translation>
    </message>
    <message id="npc_trade_caption">
        <translation>Trade</translation>
    </message>
    <message id="npc_trade_configure_tooltip">
        <translation>Sorting and trade options</translation>
    </message>
    <message id="npc_trade_currency">
        <translation>Currency: %1</translation>
    </message>
    <message id="npc_trade_currency_gold">
        <translation>Gold</translation>
    </message>
    <message id="npc_trade_currency_stock">
        <translation>You have %1</translation>
    </message>
    <message id="npc_trade_ignore_capacity">
        <translation>Ignore Capacity</translation>
    </message>
    <message id="npc_trade_item_price">
        <translation>Price: %1</translation>
    </message>
    <message id="npc_trade_item_price_and_weight">
        <translation>Price: %1, %2 oz</translation>
    </message>
    <message id="npc_trade_lenshelp">
        <translation>Shows what the NPC you talk to sells or buys. Pick a good, set the amount and press OK to trade it.</translation>
    </message>
    <message id="npc_trade_lenshelp_caption">
        <translation>NPC Trade</translation>
    </message>
    <message id="npc_trade_ok_buy_tooltip">
        <translation>Buy the amount</translation>
    </message>
    <message id="npc_trade_ok_sell_tooltip">
        <translation>Sell the amount</translation>
    </message>
    <message id="npc_trade_price">
        <translation>Price:</translation>
    </message>
    <message id="npc_trade_select_goods_to_buy_tooltip">
        <translation>Select a good to buy first</translation>
    </message>
    <message id="npc_trade_select_goods_to_sell_tooltip">
        <translation>Select a good to sell first</translation>
    </message>
    <message id="npc_trade_sell">
        <translation>Sell</translation>
    </message>
    <message id="npc_trade_sell_checked_tooltip">
        <translation>You see what the NPC buys</translation>
    </message>
    <message id="npc_trade_sell_equipped">
        <translation>Sell Equipped Objects</translation>
    </message>
    <message id="npc_trade_sell_tooltip">
        <translation>Show what the NPC buys</translation>
    </message>
    <message id="npc_trade_show_name_filter">
        <translation>Show Name Filter</translation>
    </message>
    <message id="npc_trade_sort_amount">
        <translation>Sort by Amount</translation>
    </message>
    <message id="npc_trade_sort_name">
        <translation>Sort by Name</translation>
    </message>
    <message id="npc_trade_sort_price">
        <translation>Sort by Price</translation>
    </message>
    <message id="npc_trade_sort_weight">
        <translation>Sort by Weight</translation>
    </message>
    <message id="imbuing_resource_count">
        <translation>%1/%2</translation>
    </message>
    <message id="ounce_short">
        <translation>oz</translation>
    </message>
    <message id="imbuing_select_slot">
        <translation>Select a slot:</translation>
    </message>
    <message id="imbuing_success_rate">
        <translation>Success chance: %1</translation>
    </message>
    <message id="imbuing_time_available_slot_tooltip">
        <translation>An imbuement slot of this item.</translation>
    </message>
    <message id="imbuing_time_locked_slot_tooltip">
        <translation>This item has no such imbuement slot.</translation>
    </message>
    <message id="imbuing_time_premium_available_tooltip">
        <translation>Your premium account allows every imbuement.</translation>
    </message>
    <message id="imbuing_time_premium_only_tooltip">
        <translation>Some imbuements need a premium account. Click to get premium time.</translation>
    </message>
    <message id="imbuing_time_remaining_tooltip">
        <translation>The time this imbuement has left.</translation>
    </message>
    <message id="imbuing_time_resource_available_tooltip">
        <translation>You own enough of this astral source.</translation>
    </message>
    <message id="imbuing_time_resource_unavailable_tooltip">
        <translation>You do not own enough of this astral source.</translation>
    </message>
    <message id="outfit_colour_part_detail">
        <translation>Detail</translation>
    </message>
    <message id="outfit_colour_part_head">
        <translation>Head</translation>
    </message>
    <message id="outfit_colour_part_legs">
        <translation>Legs</translation>
    </message>
    <message id="outfit_colour_part_torso">
        <translation>Torso</translation>
    </message>
    <message id="outfit_first_addon">
        <translation>Add-on 1</translation>
    </message>
    <message id="outfit_second_addon">
        <translation>Add-on 2</translation>
    </message>
    <message id="partyhunt_balance_details_tooltip">
        <translation>Loot: %1
Supplies: %2</translation>
    </message>
    <message id="partyhunt_caption">
        <translation>Party Hunt</translation>
    </message>
    <message id="partyhunt_lenshelp">
        <translation>Shows the figures of your hunting party: its loot, supplies and balance, and each member's balance, damage and healing.</translation>
    </message>
    <message id="partyhunt_lenshelp_caption">
        <translation>Party Hunt Analyser</translation>
    </message>
    <message id="partyhunt_loot_type_label">
        <translation>Loot Type</translation>
    </message>
    <message id="partyhunt_loot_type_leader">
        <translation>Leader</translation>
    </message>
    <message id="partyhunt_loot_type_market">
        <translation>Market</translation>
    </message>
    <message id="partyhunt_rest_for_group">
        <translation>Reset Data of Party</translation>
    </message>
    <message id="partyhunt_rest_local">
        <translation>Reset Data</translation>
    </message>
    <message id="partyhunt_set_loot_type_leader">
        <translation>Use the Leader's Prices</translation>
    </message>
    <message id="partyhunt_set_loot_type_market">
        <translation>Use Market Prices</translation>
    </message>
    <message id="minutes">
        <translation>Minutes</translation>
    </message>
    <message id="impact_caption">
        <translation>Impact Analyser</translation>
    </message>
    <message id="impact_options_tooltip">
        <translation>Options</translation>
    </message>
    <message id="impact_lenshelp">
        <translation>Shows the damage and healing you deal: totals, per-second rates with their peaks, the largest hit and heal ever, gauges, graphs and the damage by type.</translation>
    </message>
    <message id="impact_total_label">
        <translation>Total:</translation>
    </message>
    <message id="impact_max_label">
        <translation>Peak:</translation>
    </message>
    <message id="impact_all_time_max">
        <translation>All-Time High:</translation>
    </message>
    <message id="impact_target_label">
        <translation>Target:</translation>
    </message>
    <message id="impact_dps_abbreviation_label">
        <translation>DPS:</translation>
    </message>
    <message id="impact_hps_gauge_tooltip">
        <translation>Your healing per second now: %1. The bar fills up to the target you aim for; right-click it to set the target.</translation>
    </message>
    <message id="impact_hps_abbreviation_label">
        <translation>HPS:</translation>
    </message>
    <message id="impact_typed_damage_caption">
        <translation>Damage Types</translation>
    </message>
    <message id="impact_typed_damage">
        <translation>%1: %2 (%3%)</translation>
    </message>
    <message id="impact_typed_no_data">
        <translation>No damage dealt yet</translation>
    </message>
    <message id="impact_reset">
        <translation>Reset Data</translation>
    </message>
    <message id="impact_reset_all_time">
        <translation>Reset All-Time Highs</translation>
    </message>
    <message id="impact_show_recent_values">
        <translation>Show Recent Values</translation>
    </message>
    <message id="impact_show_session_values">
        <translation>Show Session Values</translation>
    </message>
    <message id="impact_set_dps_target">
        <translation>Set DPS Target</translation>
    </message>
    <message id="impact_set_hps_target">
        <translation>Set HPS Target</translation>
    </message>
    <message id="impact_show_dps_gauge">
        <translation>Show DPS Gauge</translation>
    </message>
    <message id="impact_show_hps_gauge">
        <translation>Show HPS Gauge</translation>
    </message>
    <message id="impact_show_dps_graph">
        <translation>Show DPS Graph</translation>
    </message>
    <message id="impact_show_hps_graph">
        <translation>Show HPS Graph</translation>
    </message>
    <message id="impact_show_damage_types">
        <translation>Show Damage Types</translation>
    </message>
    <message id="impact_dps_gauge_tooltip">
        <translation>Your damage per second now: %1. The bar fills up to the target you aim for; right-click it to set the target.</translation>
    </message>
    <message id="impact_dps_target_input_caption">
        <translation>DPS Target</translation>
    </message>
    <message id="impact_dps_target_input_description">
        <translation>Enter the damage per second you aim for:</translation>
    </message>
    <message id="impact_hps_target_input_caption">
        <translation>HPS Target</translation>
    </message>
    <message id="impact_hps_target_input_description">
        <translation>Enter the healing per second you aim for:</translation>
    </message>
    <message id="damageinput_caption_short">
        <translation>Damage Input</translation>
    </message>
    <message id="damageinput_options_tooltip">
        <translation>Options</translation>
    </message>
    <message id="damageinput_lenshelp">
        <translation>Shows the damage you take: the total, the largest damage within one second, a graph, and the damage by type and by source. Click a source to see its damage by type.</translation>
    </message>
    <message id="damageinput_summary_caption">
        <translation>Damage Taken</translation>
    </message>
    <message id="damageinput_total">
        <translation>Total:</translation>
    </message>
    <message id="damageinput_recent_total">
        <translation>Last 5 Minutes:</translation>
    </message>
    <message id="damageinput_maximum">
        <translation>Max. per Second:</translation>
    </message>
    <message id="damageinput_graph_damage_label">
        <translation>Damage</translation>
    </message>
    <message id="damageinput_damagetype_caption">
        <translation>Damage Types</translation>
    </message>
    <message id="damageinput_damagesource_caption">
        <translation>Damage Sources</translation>
    </message>
    <message id="damageinput_damage_with_percentage">
        <translation>%1: %2 (%3%)</translation>
    </message>
    <message id="damageinput_damage_percentage_only">
        <translation>%1%</translation>
    </message>
    <message id="damageinput_damage_absolute">
        <translation>Damage: %1</translation>
    </message>
    <message id="damageinput_nodata">
        <translation>No data</translation>
    </message>
    <message id="damageinput_other_damage_source">
        <translation>Other</translation>
    </message>
    <message id="damageinput_reset">
        <translation>Reset Data</translation>
    </message>
    <message id="damageinput_show_recent_values">
        <translation>Show Recent Values</translation>
    </message>
    <message id="damageinput_show_session_values">
        <translation>Show Session Values</translation>
    </message>
    <message id="damageinput_show_graph">
        <translation>Show Graph</translation>
    </message>
    <message id="damageinput_show_types_list">
        <translation>Show Damage Types</translation>
    </message>
    <message id="damageinput_show_sources_list">
        <translation>Show Damage Sources</translation>
    </message>
    <message id="damageinput_copy_data">
        <translation>Copy to Clipboard</translation>
    </message>
    <message id="gold_value">
        <translation>Value:</translation>
    </message>
    <message id="passage_tooltip">
        <translation>Passage to: %1</translation>
    </message>
    <message id="per_hour">
        <translation>Per Hour:</translation>
    </message>
    <message id="item_name_and_value">
        <translation>%1
Value: %2 each, %3 in all</translation>
    </message>
    <message id="loot_caption">
        <translation>Loot Analyser</translation>
    </message>
    <message id="loot_lenshelp">
        <translation>Shows what you have looted in this hunting session: the total value, the value per hour, a gauge, a graph and every item.</translation>
    </message>
    <message id="loot_graph_y">
        <translation>Gold per hour</translation>
    </message>
    <message id="loot_reset">
        <translation>Reset Data</translation>
    </message>
    <message id="loot_set_gauge_target">
        <translation>Set Gauge Target</translation>
    </message>
    <message id="loot_show_gauge">
        <translation>Show Gauge</translation>
    </message>
    <message id="loot_show_graph">
        <translation>Show Graph</translation>
    </message>
    <message id="loot_gauge_tooltip">
        <translation>Your loot value per hour now: %1. The bar fills up to the target you aim for; right-click it to set the target.</translation>
    </message>
    <message id="loot_gaugetarget_caption">
        <translation>Loot Target</translation>
    </message>
    <message id="loot_gaugetarget_description">
        <translation>Enter the gold value per hour you aim for:</translation>
    </message>
    <message id="perk_description_AugFocusSpells_special">
        <translation>(Both focus spells of your vocation are augmented.)</translation>
    </message>
    <message id="perk_description_AugSharpshooter_level1_special_long">
        <translation>Your ranged hits cannot be dodged while the spell lasts.</translation>
    </message>
    <message id="perk_description_AugSwiftFoot_level1_special_long">
        <translation>; you may attack while it lasts</translation>
    </message>
    <message id="perk_description_AugSwiftFoot_level2_special_long">
        <translation>; its slowing of your attacks ends sooner</translation>
    </message>
    <message id="perk_description_AvatarOfVocation">
        <translation>For %1 seconds you take %2 less damage and deal %3 more damage. Cooldown: %4 minutes.</translation>
    </message>
    <message id="perk_description_BallisticMastery">
        <translation>Your bolts pierce %1% deeper and your arrows hit critically %2% more often.</translation>
    </message>
    <message id="perk_description_BattleHealing">
        <translation>When your hit points fall below %1%, you are healed by %2% of the damage you deal.</translation>
    </message>
    <message id="perk_description_BattleInstinct">
        <translation>When at least %1 foes stand around you, your shielding rises by %2 for each of them beyond the first %3, up to %4.</translation>
    </message>
    <message id="perk_description_BeamMastery">
        <translation>The cooldown of your beam spells is shortened by %1 seconds. Each foe hit beyond the first %2 (at most %3) adds %4 damage, up to %5.</translation>
    </message>
    <message id="perk_description_BlessingOfTheGrove">
        <translation>Your healing is raised by %1, and by up to %2 for targets with few hit points left.</translation>
    </message>
    <message id="perk_description_CombatMastery">
        <translation>While you carry a shield, your defence rises by %1 and your critical hits deal %2 more damage.</translation>
    </message>
    <message id="perk_description_DivineEmpowerment">
        <translation>Hallows the ground below you; while you stand on it your attacks deal %2 more damage. Cooldown: %1 seconds.</translation>
    </message>
    <message id="perk_description_DivineGrenade">
        <translation>Throws a holy charge that bursts after a moment and hurts every foe nearby. Cooldown: %1 seconds.</translation>
    </message>
    <message id="perk_description_DrainBody">
        <translation>Your attack spells leech %1 of their damage as life and %2 as mana.</translation>
    </message>
    <message id="perk_description_ExecutionersThrow">
        <translation>Throws your weapon at up to %1 foes for %2 of your weapon damage. Foes below %3% of their hit points take more. Cooldown: %4 seconds.</translation>
    </message>
    <message id="perk_description_FocusMastery">
        <translation>After a focus spell your next attack spell deals %1% more damage within %2 seconds.</translation>
    </message>
    <message id="perk_description_GiftOfLife">
        <translation>When a hit would kill you, you are healed by %1 of your maximum hit points instead and take no damage for %2 seconds. The gift renews after %3.</translation>
    </message>
    <message id="perk_description_HealingLink">
        <translation>Healing another character also heals you by %1% of the amount.</translation>
    </message>
    <message id="perk_description_PositionalTactics">
        <translation>With no foe within %1 fields, your distance fighting rises by %2; a foe next to you lowers your defence by %3.</translation>
    </message>
    <message id="perk_description_RunicMastery">
        <translation>Your runes deal %1% more damage; runes you make hit %2% harder, and %3% of your runes are made twice.</translation>
    </message>
    <message id="perk_description_SkillBonusAxeClubSword">
        <translation>Raises your axe, club and sword fighting.</translation>
    </message>
    <message id="perk_description_TwinBursts">
        <translation>Two bursts of %1 more damage that share one cooldown of %3 seconds; each stays ready for %2 seconds.</translation>
    </message>
    <message id="perk_description_augmentation_affected_area">
        <translation>larger area</translation>
    </message>
    <message id="perk_description_augmentation_boosted_effect">
        <translation>stronger effect</translation>
    </message>
    <message id="perk_description_augmentation_chain_length_plural">
        <translation>the chain reaches %1 more targets</translation>
    </message>
    <message id="perk_description_augmentation_chain_length_singular">
        <translation>the chain reaches %1 more target</translation>
    </message>
    <message id="perk_description_augmentation_cooldown">
        <translation>cooldown lowered to %1 s</translation>
    </message>
    <message id="perk_description_augmentation_critical_damage">
        <translation>%1% more critical damage</translation>
    </message>
    <message id="perk_description_augmentation_duration">
        <translation>longer duration</translation>
    </message>
    <message id="perk_description_augmentation_life_leech">
        <translation>%1% life leech</translation>
    </message>
    <message id="perk_description_augmentation_mana_costs">
        <translation>mana cost lowered to %1</translation>
    </message>
    <message id="perk_description_augmentation_mana_leech">
        <translation>%1% mana leech</translation>
    </message>
    <message id="perk_description_augmentation_mean_damage">
        <translation>more mean damage</translation>
    </message>
    <message id="perk_description_augmentation_mean_healing">
        <translation>more mean healing</translation>
    </message>
    <message id="perk_description_augmentation_sap_strength">
        <translation>stronger sapping</translation>
    </message>
    <message id="perk_description_augmentation_secondary_group_cooldown">
        <translation>cooldown of the group %1 lowered to %2 s</translation>
    </message>
    <message id="perk_description_augmentation_skill_increase">
        <translation>%1skill raised by %2%</translation>
    </message>
    <message id="perk_description_short_AvatarOfVocation">
        <translation>For a short while you become an avatar of your vocation.</translation>
    </message>
    <message id="perk_description_short_BeamMastery">
        <translation>Your beam spells grow stronger and recover faster.</translation>
    </message>
    <message id="perk_description_short_BlessingOfTheGrove">
        <translation>Your healing grows stronger the weaker its target.</translation>
    </message>
    <message id="perk_description_short_CombatMastery">
        <translation>Stronger blows and defence while you fight with a shield.</translation>
    </message>
    <message id="perk_description_short_DivineEmpowerment">
        <translation>Hallowed ground that strengthens your attacks.</translation>
    </message>
    <message id="perk_description_short_DivineGrenade">
        <translation>A holy charge that bursts among your foes.</translation>
    </message>
    <message id="perk_description_short_DrainBody">
        <translation>Your spells drain life and mana from your foes.</translation>
    </message>
    <message id="perk_description_short_ExecutionersThrow">
        <translation>A thrown weapon that strikes several foes at once.</translation>
    </message>
    <message id="perk_description_short_GiftOfLife">
        <translation>Saves you once from a deadly hit and heals you.</translation>
    </message>
    <message id="perk_description_short_TwinBursts">
        <translation>Two strong bursts that share one cooldown.</translation>
    </message>
    <message id="perk_name_AugFocusSpells">
        <translation>Focus Spells</translation>
    </message>
    <message id="perk_name_AvatarOfLight">
        <translation>Avatar of Light</translation>
    </message>
    <message id="perk_name_AvatarOfNature">
        <translation>Avatar of Nature</translation>
    </message>
    <message id="perk_name_AvatarOfSteel">
        <translation>Avatar of Steel</translation>
    </message>
    <message id="perk_name_AvatarOfStorm">
        <translation>Avatar of Storm</translation>
    </message>
    <message id="perk_name_BallisticMastery">
        <translation>Ballistic Mastery</translation>
    </message>
    <message id="perk_name_BattleHealing">
        <translation>Battle Healing</translation>
    </message>
    <message id="perk_name_BattleInstinct">
        <translation>Battle Instinct</translation>
    </message>
    <message id="perk_name_BeamMastery">
        <translation>Beam Mastery</translation>
    </message>
    <message id="perk_name_BlessingOfTheGrove">
        <translation>Blessing of the Grove</translation>
    </message>
    <message id="perk_name_CombatMastery">
        <translation>Combat Mastery</translation>
    </message>
    <message id="perk_name_DivineEmpowerment">
        <translation>Divine Empowerment</translation>
    </message>
    <message id="perk_name_DivineGrenade">
        <translation>Divine Grenade</translation>
    </message>
    <message id="perk_name_DrainBody">
        <translation>Drain Body</translation>
    </message>
    <message id="perk_name_ExecutionersThrow">
        <translation>Executioner's Throw</translation>
    </message>
    <message id="perk_name_FocusMastery">
        <translation>Focus Mastery</translation>
    </message>
    <message id="perk_name_GiftOfLife">
        <translation>Gift of Life</translation>
    </message>
    <message id="perk_name_HealingLink">
        <translation>Healing Link</translation>
    </message>
    <message id="perk_name_LifeLeech">
        <translation>Life Leech</translation>
    </message>
    <message id="perk_name_ManaLeech">
        <translation>Mana Leech</translation>
    </message>
    <message id="perk_name_PositionalTactics">
        <translation>Positional Tactics</translation>
    </message>
    <message id="perk_name_ResistanceEarth">
        <translation>Earth Resistance</translation>
    </message>
    <message id="perk_name_ResistanceEnergy">
        <translation>Energy Resistance</translation>
    </message>
    <message id="perk_name_ResistanceFire">
        <translation>Fire Resistance</translation>
    </message>
    <message id="perk_name_ResistanceHolyDeath">
        <translation>Holy and Death Resistance</translation>
    </message>
    <message id="perk_name_ResistanceIce">
        <translation>Ice Resistance</translation>
    </message>
    <message id="perk_name_RunicMastery">
        <translation>Runic Mastery</translation>
    </message>
    <message id="perk_name_SkillBonusAxeClubSword">
        <translation>Melee Skill</translation>
    </message>
    <message id="perk_name_SkillBonusDistance">
        <translation>Distance Skill</translation>
    </message>
    <message id="perk_name_SkillBonusMagic">
        <translation>Magic Level</translation>
    </message>
    <message id="perk_name_TwinBursts">
        <translation>Twin Bursts</translation>
    </message>
    <message id="perk_name_prefix_augmentation">
        <translation>Augmented %1</translation>
    </message>
    <message id="perk_name_prefix_augmentation_short">
        <translation>Aug. %1</translation>
    </message>
    <message id="perk_split_name_ResistanceHolyDeath_death">
        <translation>Death Resistance</translation>
    </message>
    <message id="perk_split_name_ResistanceHolyDeath_holy">
        <translation>Holy Resistance</translation>
    </message>
    <message id="pickitems_caption">
        <translation>Pick Your Reward</translation>
    </message>
    <message id="pickitems_exact_amount_tooltip">
        <translation>Pick exactly as many objects as the reward allows.</translation>
    </message>
    <message id="pickitems_free_capacity">
        <translation>Free capacity: %1 oz</translation>
    </message>
    <message id="pickitems_pick_count_tracker">
        <translation>Picked %1 of %2</translation>
    </message>
    <message id="pickitems_single_weight">
        <translation>Weight: %1</translation>
    </message>
    <message id="pickitems_too_heavy_tooltip">
        <translation>The picked objects weigh more than you can carry.</translation>
    </message>
    <message id="pickitems_total_weight">
        <translation>Total weight: %1 oz</translation>
    </message>
    <message id="player_area_headline_text">
        <translation>You are in:</translation>
    </message>
    <message id="player_position_tooltip">
        <translation>Your position</translation>
    </message>
    <message id="refresh">
        <translation>Refresh</translation>
    </message>
    <message id="rewardwall_caption">
        <translation>Reward Wall</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_caption">
        <translation>Use Instant Reward Access</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_last">
        <translation>Do you want to use your last Instant Reward Access to collect it here?</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_not_possible">
        <translation>You have no Instant Reward Access to collect it here.</translation>
    </message>
    <message id="rewardwall_confirm_instant_reward_access_plural">
        <translation>Do you want to use one of your %1 Instant Reward Accesses to collect it here?</translation>
    </message>
    <message id="rewardwall_daily_pick_item">
        <translation>Pick one: %1</translation>
    </message>
    <message id="rewardwall_daily_pick_items">
        <translation>Pick %1 of: %2</translation>
    </message>
    <message id="rewardwall_daily_prey_wildcard">
        <translation>%1 prey wildcards</translation>
    </message>
    <message id="rewardwall_daily_reward_collected">
        <translation>You have collected this reward.</translation>
    </message>
    <message id="rewardwall_daily_reward_details">
        <translation>&lt;font color="%1"&gt;Free:&lt;br&gt;%3&lt;/font&gt;&lt;br&gt;&lt;font color="%2"&gt;Premium:&lt;br&gt;%4&lt;/font&gt;</translation>
    </message>
    <message id="rewardwall_daily_reward_is_unlocking">
        <translation>This reward unlocks in %1.</translation>
    </message>
    <message id="rewardwall_daily_reward_shrine_makes_it_free">
        <translation>At a reward shrine collecting is free; elsewhere it costs an Instant Reward Access.</translation>
    </message>
    <message id="rewardwall_daily_reward_shrine_theretfore_free">
        <translation>You stand at a reward shrine, so collecting is free.</translation>
    </message>
    <message id="rewardwall_daily_reward_unlocked">
        <translation>This reward can be collected.</translation>
    </message>
    <message id="rewardwall_daily_reward_waiting">
        <translation>This reward waits for a later day.</translation>
    </message>
    <message id="rewardwall_daily_reward_xp_boost">
        <translation>%1 minutes of XP boost</translation>
    </message>
    <message id="rewardwall_daily_rewards_header">
        <translation>Daily Rewards</translation>
    </message>
    <message id="rewardwall_for_free_using_shrine">
        <translation>At a reward shrine you collect your daily reward for free.</translation>
    </message>
    <message id="rewardwall_get_better_rewards_with_premium">
        <translation>Get better rewards with a premium account.</translation>
    </message>
    <message id="rewardwall_get_more_instant_reward_access_tooltip">
        <translation>Get more Instant Reward Access in the store</translation>
    </message>
    <message id="rewardwall_history_button">
        <translation>History</translation>
    </message>
    <message id="rewardwall_history_changed_by_support_tooltip">
        <translation>Changed by the support</translation>
    </message>
    <message id="rewardwall_history_event_header">
        <translation>Event</translation>
    </message>
    <message id="rewardwall_history_reward_streak_header">
        <translation>Streak</translation>
    </message>
    <message id="rewardwall_jokers_explanation">
        <translation>%1 keep your streak when you miss a day: each missed day uses one %2. You can own up to %3.</translation>
    </message>
    <message id="rewardwall_need_to_reach_main_text">
        <translation>You can collect daily rewards once you have reached the main land.</translation>
    </message>
    <message id="rewardwall_no_daily_reward_available_caption">
        <translation>No Daily Reward Available</translation>
    </message>
    <message id="rewardwall_premium_rewards_active">
        <translation>Your premium account gives you the premium rewards.</translation>
    </message>
    <message id="rewardwall_resting_area_active_bonus">
        <translation>Active bonus: </translation>
    </message>
    <message id="rewardwall_resting_area_active_bonuses">
        <translation>Active bonuses: </translation>
    </message>
    <message id="rewardwall_resting_area_bonus_locked">
        <translation> &lt;font color="%1"&gt;(locked)&lt;/font&gt;</translation>
    </message>
    <message id="rewardwall_resting_area_bonuses_header">
        <translation>Resting Area Bonuses</translation>
    </message>
    <message id="rewardwall_resting_area_locked_by_count">
        <translation>Needs a streak of &lt;font color="%1"&gt;%2 days&lt;/font&gt;.</translation>
    </message>
    <message id="rewardwall_resting_area_locked_by_premium_count">
        <translation>Needs &lt;font color="%1"&gt;premium&lt;/font&gt; and a streak of &lt;font color="%2"&gt;%3 days&lt;/font&gt;.</translation>
    </message>
    <message id="rewardwall_reward_not_collectable_caption">
        <translation>Reward Not Collectable</translation>
    </message>
    <message id="rewardwall_reward_streak">
        <translation>Your reward streak: the days in a row on which you collected a reward. A streak of %1 to %2 days unlocks the free resting-area bonuses, up to %3 days the premium ones.</translation>
    </message>
    <message id="rewardwall_reward_streak_already_collected">
        <translation>Today's reward is collected. Come back tomorrow to keep your streak.</translation>
    </message>
    <message id="rewardwall_reward_streak_already_collected_hover_text">
        <translation>You collected today's reward.</translation>
    </message>
    <message id="rewardwall_reward_streak_already_frozen">
        <translation>Your streak is frozen.</translation>
    </message>
    <message id="rewardwall_reward_streak_expired">
        <translation>Your streak has expired. Spend %1 to restore it.</translation>
    </message>
    <message id="rewardwall_reward_streak_expired_hover_text">
        <translation>Your streak has expired; restoring it costs %1 %2.</translation>
    </message>
    <message id="rewardwall_reward_streak_never_collected">
        <translation>You have never collected a daily reward.</translation>
    </message>
    <message id="rewardwall_reward_streak_never_collected_hover_text">
        <translation>Collect your first reward to start a streak.</translation>
    </message>
    <message id="rewardwall_reward_streak_not_protected">
        <translation>No joker protects your streak.</translation>
    </message>
    <message id="rewardwall_reward_streak_protected">
        <translation>A joker protects your streak.</translation>
    </message>
    <message id="rewardwall_reward_streak_resting_bonuses">
        <translation>A longer streak unlocks more resting-area bonuses.</translation>
    </message>
    <message id="rewardwall_reward_streak_running">
        <translation>Your streak runs. Collect a reward before it ends.</translation>
    </message>
    <message id="rewardwall_reward_streak_running_frozen_hover_text">
        <translation>Your streak is frozen and does not end.</translation>
    </message>
    <message id="rewardwall_reward_streak_running_hover_text">
        <translation>Your streak ends in %1.</translation>
    </message>
    <message id="rewardwall_reward_streak_running_was_protected">
        <translation>Your streak runs on; missed days were covered by jokers.</translation>
    </message>
    <message id="rewardwall_reward_streak_uses_jokers">
        <translation>Collecting now uses %1 %2.</translation>
    </message>
    <message id="rewardwall_warning_instant_reward_access_caption">
        <translation>No Instant Reward Access</translation>
    </message>
    <message id="sidebar_close_column_last_tooltip">
        <translation>No sidebar column to close on this side</translation>
    </message>
    <message id="sidebar_close_column_tooltip">
        <translation>Close the sidebar column next to the map</translation>
    </message>
    <message id="sidebar_open_column_no_room_tooltip">
        <translation>No room for another sidebar column: make the window wider</translation>
    </message>
    <message id="sidebar_open_column_tooltip">
        <translation>Open another sidebar column</translation>
    </message>
    <message id="skill_wheel_tile_tooltip">
        <translation>%1 / %2 points&lt;br&gt;%3&lt;br&gt;%4</translation>
    </message>
    <message id="statusbar_hitpoints_tooltip">
        <translation>Hit points: %1 of %2</translation>
    </message>
    <message id="statusbar_level_tooltip">
        <translation>Level %1, %2 experience points</translation>
    </message>
    <message id="statusbar_mana_tooltip">
        <translation>Mana: %1 of %2</translation>
    </message>
    <message id="statusbar_manashield_tooltip">
        <translation>Mana shield: %1 of %2</translation>
    </message>
    <message id="store_gift_amount">
        <translation>Amount:</translation>
    </message>
    <message id="store_gift_button">
        <translation>Give</translation>
    </message>
    <message id="store_gift_coins_caption">
        <translation>Gift Coins</translation>
    </message>
    <message id="store_gift_coins_description">
        <translation>Give transferable coins to another character. Coins are given in whole packets.</translation>
    </message>
    <message id="store_gift_coins_recipient">
        <translation>Recipient:</translation>
    </message>
    <message id="store_gift_quarn_coins_transferable_amount">
        <translation>Transferable coins: %1</translation>
    </message>
    <message id="store_not_enough_coins_for_transfer">
        <translation>You do not have enough transferable coins to give away a single packet.</translation>
    </message>
    <message id="store_not_enough_coins_for_transfer_caption">
        <translation>Not Enough Coins</translation>
    </message>
    <message id="store_transfer_coins_tooltip">
        <translation>Gift Coins</translation>
    </message>
    <message id="store_transfer_failed">
        <translation>Coin Transfer Failed</translation>
    </message>
    <message id="store_try_outfit">
        <translation>Try On</translation>
    </message>
    <message id="transaction_details_balance_column">
        <translation>Balance</translation>
    </message>
    <message id="transaction_details_character">
        <translation>Character:</translation>
    </message>
    <message id="transaction_details_coins_purchased">
        <translation>Coins bought:</translation>
    </message>
    <message id="transaction_details_coins_remaining_market">
        <translation>Coins still on the market:</translation>
    </message>
    <message id="transaction_details_coins_sold">
        <translation>Coins sold:</translation>
    </message>
    <message id="transaction_details_date">
        <translation>Date:</translation>
    </message>
    <message id="transaction_details_description">
        <translation>Description:</translation>
    </message>
    <message id="transaction_details_description_column">
        <translation>Description</translation>
    </message>
    <message id="transaction_details_dialog_caption">
        <translation>Transaction Details</translation>
    </message>
    <message id="transaction_details_gold_balance_negative">
        <translation>Gold paid:</translation>
    </message>
    <message id="transaction_details_gold_balance_positive">
        <translation>Gold received:</translation>
    </message>
    <message id="transaction_details_history_headline">
        <translation>Sales</translation>
    </message>
    <message id="transaction_details_piece_price">
        <translation>Price per coin:</translation>
    </message>
    <message id="transaction_details_received_gold">
        <translation>Gold received:</translation>
    </message>
    <message id="transaction_details_sold_coins">
        <translation>Coins sold:</translation>
    </message>
    <message id="transaction_details_total_offer">
        <translation>Coins offered:</translation>
    </message>
    <message id="tournament_ticket_configuration_caption">
        <translation>Tournament Ticket</translation>
    </message>
    <message id="tournament_ticket_configuration_character">
        <translation>Ticket for: %1</translation>
    </message>
    <message id="tournament_ticket_configuration_region">
        <translation>Region:</translation>
    </message>
    <message id="tournament_ticket_configuration_vocation">
        <translation>Vocation:</translation>
    </message>
    <message id="tournament_ticket_configuration_starting_location">
        <translation>Starting Location:</translation>
    </message>
    <message id="tournament_ticket_configuration_late_registration">
        <translation>The tournament is already running: this ticket is a late registration.</translation>
    </message>
    <message id="tournament_ticket_configuration_buy_in_store_button">
        <translation>Buy in Store</translation>
    </message>
    <message id="tournament_ticket_configuration_buy_button">
        <translation>Buy Ticket</translation>
    </message>
    <message id="tournament_ticket_configuration_redeem_voucher_button">
        <translation>Redeem Voucher</translation>
    </message>
    <message id="tournament_ticket_configuration_change_button">
        <translation>Change Configuration</translation>
    </message>
    <message id="tournament_playtime_indicator_line">
        <translation>%1: %2</translation>
    </message>
    <message id="tournament_playtime_indicator_battle_sign_only">
        <translation>Counts down only while the battle sign is on</translation>
    </message>
    <message id="tournament_leaderboard_no_search_results_caption">
        <translation>No Search Results</translation>
    </message>
    <message id="tournament_leaderboard_no_search_results_text">
        <translation>No character of that name was found in the leaderboard of this world.</translation>
    </message>
    <message id="tournament_leaderboard_world_info">
        <translation>%1 (%2)</translation>
    </message>
    <message id="tournament_widget_caption_ownrank">
        <translation>Own Rank</translation>
    </message>
    <message id="tournament_widget_caption_top10">
        <translation>Top 10 Ranks</translation>
    </message>
    <message id="tournament_widget_own_rank">
        <translation>Show Own Rank</translation>
    </message>
    <message id="tournament_widget_top10">
        <translation>Show Top 10</translation>
    </message>
    <message id="tournament_widget_configure_tooltip">
        <translation>Choose the ranks to show</translation>
    </message>
    <message id="tournament_dialog_caption">
        <translation>Tournament</translation>
    </message>
    <message id="tournament_leaderboard_tab_caption">
        <translation>Leaderboard</translation>
    </message>
    <message id="tournament_dialog_tournament_coins_balance">
        <translation>Tournament Coins: %1</translation>
    </message>
    <message id="tournament_dialog_ticket_vouchers_balance">
        <translation>Ticket Vouchers: %1</translation>
    </message>
    <message id="tournament_dialog_news_button">
        <translation>Tournament News</translation>
    </message>
    <message id="tournament_message_dialog_caption">
        <translation>Tournament</translation>
    </message>
    <message id="tournament_leaderboard_world_caption">
        <translation>World:</translation>
    </message>
    <message id="tournament_leaderboard_next_refresh">
        <translation>Next update in %1 s</translation>
    </message>
    <message id="tournament_leaderboard_column_rank">
        <translation>Rank</translation>
    </message>
    <message id="tournament_leaderboard_column_character">
        <translation>Character</translation>
    </message>
    <message id="tournament_leaderboard_column_vocation">
        <translation>Vocation</translation>
    </message>
    <message id="tournament_leaderboard_column_score">
        <translation>Score</translation>
    </message>
    <message id="tournament_leaderboard_no_data">
        <translation>There is no leaderboard to show at the moment.</translation>
    </message>
    <message id="tournament_leaderboard_loading">
        <translation>Loading...</translation>
    </message>
    <message id="tournament_leaderboard_page_number">
        <translation>Page %1 of %2</translation>
    </message>
    <message id="tournament_leaderboard_show_my_place">
        <translation>Show My Place</translation>
    </message>
    <message id="tournament_leaderboard_search_button">
        <translation>Search</translation>
    </message>
    <message id="tournament_characters_tab_caption">
        <translation>Characters</translation>
    </message>
    <message id="tournament_character_regular_caption">
        <translation>Regular Tournament Character</translation>
    </message>
    <message id="tournament_character_restricted_caption">
        <translation>Restricted Store Tournament Character</translation>
    </message>
    <message id="tournament_character_no_regular_character">
        <translation>You have no regular tournament character.</translation>
    </message>
    <message id="tournament_character_no_restricted_character">
        <translation>You have no restricted store tournament character.</translation>
    </message>
    <message id="tournament_character_create_button">
        <translation>Create Tournament Character</translation>
    </message>
    <message id="tournament_character_completed_tournaments">
        <translation>Completed tournaments:</translation>
    </message>
    <message id="tournament_character_highest_rank_caption">
        <translation>Highest rank:</translation>
    </message>
    <message id="tournament_character_total_playtime">
        <translation>Total playtime:</translation>
    </message>
    <message id="tournament_character_total_deaths">
        <translation>Total deaths:</translation>
    </message>
    <message id="tournament_character_total_rewards">
        <translation>Total rewards:</translation>
    </message>
    <message id="tournament_character_reward_items">
        <translation>Reward items:</translation>
    </message>
    <message id="tournament_character_claim_button">
        <translation>Claim Rewards</translation>
    </message>
    <message id="tournament_character_reward_item_tooltip">
        <translation>Click to pick this item for claiming; click again to leave it.</translation>
    </message>
    <message id="tournament_character_reward_item_claimed_tooltip">
        <translation>Already claimed.</translation>
    </message>
    <message id="tournament_character_details_button">
        <translation>Character Information</translation>
    </message>
    <message id="tournament_information_character_highest_rank">
        <translation>Rank %1 on %2 (%3)</translation>
    </message>
    <message id="tournament_information_character_no_highest_rank">
        <translation>No rank reached yet</translation>
    </message>
    <message id="tournament_information_character_confirm_claim_reward_caption">
        <translation>Claim Rewards</translation>
    </message>
    <message id="tournament_information_character_confirm_claim_reward">
        <translation>Do you want to claim the selected reward items for %1?</translation>
    </message>
    <message id="tournament_information_tab_caption">
        <translation>Information</translation>
    </message>
    <message id="tournament_information_rule_pvp_type_caption">
        <translation>PvP Type</translation>
    </message>
    <message id="tournament_information_rule_daily_playtime_caption">
        <translation>Daily Playtime</translation>
    </message>
    <message id="tournament_information_rule_entire_playtime_caption">
        <translation>Total Playtime</translation>
    </message>
    <message id="tournament_information_rule_no_limit">
        <translation>no limit</translation>
    </message>
    <message id="tournament_information_rule_playtime_reduction_on_active_battlesign">
        <translation>Playtime Counts Only with Battle Sign</translation>
    </message>
    <message id="tournament_information_rule_death_penalty_modifier_caption">
        <translation>Death Penalty</translation>
    </message>
    <message id="tournament_information_rule_experience_multiplier_caption">
        <translation>Experience Rate</translation>
    </message>
    <message id="tournament_information_rule_skill_multiplier_caption">
        <translation>Skill Rate</translation>
    </message>
    <message id="tournament_information_rule_skill_multiplier_description">
        <translation>The rate applies to every skill, magic level included.</translation>
    </message>
    <message id="tournament_information_rule_spawn_rate_multiplier_caption">
        <translation>Respawn Rate</translation>
    </message>
    <message id="tournament_information_rule_loot_probability_caption">
        <translation>Loot Probability</translation>
    </message>
    <message id="tournament_information_rule_rent_percentage_caption">
        <translation>House Rent</translation>
    </message>
    <message id="tournament_information_rule_house_auction_durations_caption">
        <translation>House Auction Days</translation>
    </message>
    <message id="tournament_information_rule_shared_experience_active">
        <translation>Shared Experience</translation>
    </message>
    <message id="tournament_information_cycle_caption">
        <translation>Tournament Cycle</translation>
    </message>
    <message id="tournament_information_phase">
        <translation>Phase: %1</translation>
    </message>
    <message id="tournament_information_phase_registration">
        <translation>Registration</translation>
    </message>
    <message id="tournament_information_phase_running">
        <translation>Running</translation>
    </message>
    <message id="tournament_information_phase_finished">
        <translation>Finished</translation>
    </message>
    <message id="tournament_information_phase_remaining">
        <translation>Time left in this phase: %1</translation>
    </message>
    <message id="tournament_information_registration_begin">
        <translation>Registration opens: %1</translation>
    </message>
    <message id="tournament_information_cycle_begin">
        <translation>Tournament begins: %1</translation>
    </message>
    <message id="tournament_information_cycle_end">
        <translation>Tournament ends: %1</translation>
    </message>
    <message id="tournament_information_ticket_caption">
        <translation>Ticket</translation>
    </message>
    <message id="tournament_information_ticket_none">
        <translation>You have no ticket for this tournament.</translation>
    </message>
    <message id="tournament_information_ticket_pending">
        <translation>Your ticket purchase is being processed.</translation>
    </message>
    <message id="tournament_information_ticket_regular_purchased">
        <translation>You hold a regular ticket.</translation>
    </message>
    <message id="tournament_information_ticket_restricted_purchased">
        <translation>You hold a restricted store ticket.</translation>
    </message>
    <message id="tournament_information_minimum_level">
        <translation>Minimum level for a ticket: %1</translation>
    </message>
    <message id="tournament_information_regular_ticket">
        <translation>Regular ticket:</translation>
    </message>
    <message id="tournament_information_restricted_ticket">
        <translation>Restricted store ticket:</translation>
    </message>
    <message id="tournament_information_buy_ticket">
        <translation>Buy Ticket</translation>
    </message>
    <message id="tournament_information_create_character">
        <translation>Create Character</translation>
    </message>
    <message id="tournament_information_configure_ticket">
        <translation>Configure Ticket</translation>
    </message>
    <message id="tournament_information_voucher_chance">
        <translation>Chance to win a ticket voucher: %1%</translation>
    </message>
    <message id="tournament_information_rules_caption">
        <translation>Rules</translation>
    </message>
    <message id="tournament_information_scoring_caption">
        <translation>Scoring</translation>
    </message>
    <message id="tournament_information_rewards_caption">
        <translation>Rewards</translation>
    </message>
    <message id="tournament_information_reward_rank">
        <translation>Rank %1</translation>
    </message>
    <message id="tournament_information_reward_ranks">
        <translation>Ranks %1-%2</translation>
    </message>
    <message id="tournament_information_reward_quarn_coins">
        <translation>Quarn Coins: %1</translation>
    </message>
    <message id="social_accountsearch_tab_caption">
        <translation>Account Search</translation>
    </message>
    <message id="social_accountsearch_tab_tooltip">
        <translation>Find an account by one of its characters</translation>
    </message>
    <message id="social_assembleteam_tab_caption">
        <translation>Assemble Team</translation>
    </message>
    <message id="social_badges_tab_caption">
        <translation>Badges</translation>
    </message>
    <message id="social_dialog_caption">
        <translation>Social</translation>
    </message>
    <message id="social_friendlist_tab_caption">
        <translation>Friends</translation>
    </message>
    <message id="social_friendsconfiguration_tab_caption">
        <translation>Visibility</translation>
    </message>
    <message id="social_friendsinvites_tab_caption">
        <translation>Invites</translation>
    </message>
    <message id="social_friendsinvites_tab_tooltip">
        <translation>Your friend invites and your blacklist</translation>
    </message>
    <message id="social_jointeam_tab_caption">
        <translation>Join Team</translation>
    </message>
    <message id="viewpoint_tooltip">
        <translation>Viewpoint</translation>
    </message>
    <message id="skill_wheel_dialog_aug_count1">
        <translation>First augmentation</translation>
    </message>
    <message id="skill_wheel_dialog_aug_count2">
        <translation>Both augmentations</translation>
    </message>
    <message id="skill_wheel_dialog_augmentation1_active">
        <translation>First augmentation (active)</translation>
    </message>
    <message id="skill_wheel_dialog_augmentation1_inactive">
        <translation>First augmentation (one filled tile)</translation>
    </message>
    <message id="skill_wheel_dialog_augmentation2_active">
        <translation>Second augmentation (active)</translation>
    </message>
    <message id="skill_wheel_dialog_augmentation2_inactive">
        <translation>Second augmentation (two filled tiles)</translation>
    </message>
    <message id="skill_wheel_dialog_caption">
        <translation>Skill Wheel of %1</translation>
    </message>
    <message id="skill_wheel_dialog_choose_tile_hint">
        <translation>Click a slice of the wheel to see its points and what it grants.</translation>
    </message>
    <message id="skill_wheel_dialog_get_premium">
        <translation>Get Premium</translation>
    </message>
    <message id="skill_wheel_dialog_how_augmentatios_unlock_info">
        <translation>One filled slice of this augmentation unlocks its first effect; two filled slices unlock both.</translation>
    </message>
    <message id="skill_wheel_dialog_large_perk_effect_values_format">
        <translation>&lt;font color="%2"&gt;%1&lt;/font&gt; / &lt;font color="%4"&gt;%3&lt;/font&gt; / &lt;font color="%6"&gt;%5&lt;/font&gt;</translation>
    </message>
    <message id="skill_wheel_dialog_medim_perk_more_than_once_info">
        <translation>Where this perk lies on several slices, every filled slice adds to it.</translation>
    </message>
    <message id="skill_wheel_dialog_mitigation_perk_info">
        <translation>Mitigation lowers the damage of every hit you take.</translation>
    </message>
    <message id="skill_wheel_dialog_name_dummy">
        <translation>Unknown character</translation>
    </message>
    <message id="skill_wheel_dialog_no_increase_because_no_skill_points">
        <translation>Every skill point is spent: this tile cannot take more.</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_0">
        <translation>Locked</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_1">
        <translation>Stage 1</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_2">
        <translation>Stage 2</translation>
    </message>
    <message id="skill_wheel_dialog_perk_level_3">
        <translation>Stage 3</translation>
    </message>
    <message id="skill_wheel_dialog_perk_percent_bonus_effect_format">
        <translation>+%1%</translation>
    </message>
    <message id="skill_wheel_dialog_points">
        <translation>Points spent: %1 of %2</translation>
    </message>
    <message id="skill_wheel_dialog_reset">
        <translation>Reset</translation>
    </message>
    <message id="skill_wheel_dialog_resistance">
        <translation>Resistances</translation>
    </message>
    <message id="skill_wheel_dialog_small_perk_per_point">
        <translation>Each point grants:</translation>
    </message>
    <message id="skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info">
        <translation>Every stage of a large perk also raises your damage and healing: by %1 at stage 1, by %2 at stage 2 and by %3 at stage 3.</translation>
    </message>
    <message id="skill_wheel_dialog_unlock_large_perk_info">
        <translation>The points in this quarter unlock the stages of its large perk: stage 1 at %1, stage 2 at %2 and stage 3 at %3 points.</translation>
    </message>
    <message id="skill_wheel_dialog_unlock_medium_perk_info">
        <translation>Fill this slice completely to unlock its dedication perk.</translation>
    </message>
    <message id="skill_wheel_warning_closing_without_saving">
        <translation>You changed your skill wheel. Do you want to save the changes before closing?</translation>
    </message>
    <message id="skill_wheel_warning_closing_without_saving_title">
        <translation>Unsaved changes</translation>
    </message>
    <message id="skill_wheel_warning_no_skill_wheel">
        <translation>Your character gets a skill wheel at level %1 once promoted.</translation>
    </message>
    <message id="skill_wheel_warning_no_skill_wheel_show_preview_part">
        <translation> Choose %1 to look at a preview of your vocation's wheel.</translation>
    </message>
    <message id="waste_caption">
        <translation>Waste Analyser</translation>
    </message>
    <message id="waste_lenshelp">
        <translation>Shows what you have used up in this hunting session: the total value, the value per hour, a gauge, a graph and every item.</translation>
    </message>
    <message id="waste_graph_y">
        <translation>Gold per hour</translation>
    </message>
    <message id="waste_reset">
        <translation>Reset Data</translation>
    </message>
    <message id="waste_set_gauge_target">
        <translation>Set Gauge Target</translation>
    </message>
    <message id="waste_show_gauge">
        <translation>Show Gauge</translation>
    </message>
    <message id="waste_show_graph">
        <translation>Show Graph</translation>
    </message>
    <message id="waste_gauge_tooltip">
        <translation>Your waste value per hour now: %1. The bar fills up to the target you set; right-click it to set the target.</translation>
    </message>
    <message id="waste_gaugetarget_caption">
        <translation>Waste Target</translation>
    </message>
    <message id="waste_gaugetarget_description">
        <translation>Enter the gold value per hour you aim for:</translation>
    </message>
    <message id="loottracker_caption">
        <translation>Loot Tracker</translation>
    </message>
    <message id="loottracker_configure_tooltip">
        <translation>Set the value above which drops are tracked</translation>
    </message>
    <message id="loottracker_item_value">
        <translation>Value: %1</translation>
    </message>
    <message id="loottracker_drops">
        <translation>Drops: %1</translation>
    </message>
    <message id="loottracker_tracked_since">
        <translation>Since: %1</translation>
    </message>
    <message id="loottracker_monster_loot">
        <translation>%1 from %2</translation>
    </message>
    <message id="loottracker_drop_time">
        <translation>At %1</translation>
    </message>
    <message id="loottracker_track_new">
        <translation>Track Items</translation>
    </message>
    <message id="loottracker_remove_tracked">
        <translation>Stop Tracking</translation>
    </message>
    <message id="loottracker_remove_all_tracked">
        <translation>Stop Tracking All</translation>
    </message>
    <message id="loottracker_valueinput_caption">
        <translation>Automatic Tracking</translation>
    </message>
    <message id="loottracker_valueinput_description">
        <translation>Track every dropped item worth more than:</translation>
    </message>
    <message id="imbuement_tracker_widget_caption">
        <translation>Imbuement Tracker</translation>
    </message>
    <message id="imbuementtrackerwidget_configure_tooltip">
        <translation>Choose which imbued items are listed</translation>
    </message>
    <message id="imbuementtrackerwidget_lenshelp_caption">
        <translation>Imbuement Tracker</translation>
    </message>
    <message id="imbuementtrackerwidget_lenshelp">
        <translation>Lists the items you wear that have imbuement slots, with the time each imbuement has left. Click an item for its actions; the button at the top chooses which items are listed.</translation>
    </message>
    <message id="imbuementtrackerwidget_show_almoste_gone">
        <translation>Show Items with Imbuements Almost Gone (less than %1 h)</translation>
    </message>
    <message id="imbuementtrackerwidget_show_used">
        <translation>Show Items with Used Imbuements (%1 h to %2 h)</translation>
    </message>
    <message id="imbuementtrackerwidget_show_almost_new">
        <translation>Show Items with Almost New Imbuements (%1 h or more)</translation>
    </message>
    <message id="imbuementtrackerwidget_show_without_imbuements">
        <translation>Show Items with Empty Slots</translation>
    </message>
    <message id="imbuement_tracker_empty_slot">
        <translation>Empty Slot</translation>
    </message>
    <message id="imbuing_time_remaining">
        <translation>Time remaining: %1</translation>
    </message>
    <message id="ignore_permanently">
        <translation>Permanently</translation>
    </message>
    <message id="ignore_private_messages">
        <translation>Ignore private messages</translation>
    </message>
    <message id="ignore_yelling">
        <translation>Ignore yelling</translation>
    </message>
    <message id="ignoring_player_log_message">
        <translation>You are now ignoring %1.</translation>
    </message>
    <message id="imminent_raids_tooltip_plural">
        <translation>%1: %2 raids are about to start.</translation>
    </message>
    <message id="imminent_raids_tooltip_singular">
        <translation>%1: %2 raid is about to start.</translation>
    </message>
    <message id="improved_respawn_tooltip">
        <translation>Creatures return faster here.</translation>
    </message>
    <message id="info">
        <translation>Information</translation>
    </message>
    <message id="info_boosted_boss_tooltip">
        <translation>Today's boosted boss: %1</translation>
    </message>
    <message id="info_boosted_boss_tooltip_empty">
        <translation>No boss is boosted today.</translation>
    </message>
    <message id="info_boosted_boss_type">
        <translation>Boss</translation>
    </message>
    <message id="info_boosted_creature_caption">
        <translation>Boosted Today</translation>
    </message>
    <message id="info_boosted_creature_tooltip">
        <translation>Today's boosted creature: %1</translation>
    </message>
    <message id="info_boosted_creature_tooltip_empty">
        <translation>No creature is boosted today.</translation>
    </message>
    <message id="info_boosted_creature_type">
        <translation>Creature</translation>
    </message>
    <message id="insert_own_lootvalue_placeholder">
        <translation>Enter a value</translation>
    </message>
    <message id="inspect_character_skillwheel_tooltip">
        <translation>Show the skill wheel of this character</translation>
    </message>
    <message id="inspect_copy_information">
        <translation>Copy information</translation>
    </message>
    <message id="inspect_copied_to_clipboard">
        <translation>Copied to the clipboard.</translation>
    </message>
    <message id="inspect_equipment_details_tooltip">
        <translation>Show the equipment</translation>
    </message>
    <message id="inspect_inspecting">
        <translation>Inspecting %1</translation>
    </message>
    <message id="inspect_object_caption">
        <translation>Inspection</translation>
    </message>
    <message id="inspect_open_charinfo">
        <translation>Character Information</translation>
    </message>
    <message id="inspect_open_charinfo_tooltip">
        <translation>Open the character information of your character</translation>
    </message>
    <message id="inspect_player_caption">
        <translation>Inspecting</translation>
    </message>
    <message id="inspect_player_details_toolitp">
        <translation>Show the details of the player</translation>
    </message>
    <message id="insulting_name_example">
        <translation>A name that counts as: insulting.</translation>
    </message>
    <message id="insulting_reason_caption">
        <translation>Insulting</translation>
    </message>
    <message id="insulting_statement_example">
        <translation>A statement or text that counts as: insulting.</translation>
    </message>
    <message id="invalid_object">
        <translation>This object cannot be used here.</translation>
    </message>
    <message id="inventory_blessing_tooltip">
        <translation>Your blessings:
%1</translation>
    </message>
    <message id="inventory_blessing_tooltip_empty">
        <translation>You have no blessings.</translation>
    </message>
    <message id="inventory_capacity_tooltip">
        <translation>Free capacity</translation>
    </message>
    <message id="inventory_expert_button">
        <translation>PvP</translation>
    </message>
    <message id="inventory_expert_button_tooltip">
        <translation>Show or hide the PvP modes</translation>
    </message>
    <message id="inventory_maximize_inventory_tooltip">
        <translation>Maximise the inventory</translation>
    </message>
    <message id="inventory_minimize_inventory_tooltip">
        <translation>Minimise the inventory</translation>
    </message>
    <message id="inventory_soulpoints_tooltip">
        <translation>Soul Points</translation>
    </message>
    <message id="inventory_stop_button">
        <translation>Stop</translation>
    </message>
    <message id="inventory_stop_tooltip">
        <translation>Stop all actions</translation>
    </message>
    <message id="inventory_store_inbox_button_tooltip">
        <translation>Open the store inbox</translation>
    </message>
    <message id="iteminfo_blacklist_item">
        <translation>On the quick-loot skip list</translation>
    </message>
    <message id="iteminfo_custom_loot_value">
        <translation>Own value:</translation>
    </message>
    <message id="iteminfo_custom_value_needs_premium">
        <translation>Own values need premium time</translation>
    </message>
    <message id="iteminfo_filter_level">
        <translation>Level</translation>
    </message>
    <message id="iteminfo_filter_one_hand">
        <translation>One-handed</translation>
    </message>
    <message id="iteminfo_filter_two_hand">
        <translation>Two-handed</translation>
    </message>
    <message id="iteminfo_filter_vocation">
        <translation>Vocation</translation>
    </message>
    <message id="iteminfo_inspect_caption">
        <translation>Inspection</translation>
    </message>
    <message id="iteminfo_loading_second_column">
        <translation>Loading...</translation>
    </message>
    <message id="iteminfo_loot_value">
        <translation>Loot value:</translation>
    </message>
    <message id="iteminfo_market_average">
        <translation>Market average:</translation>
    </message>
    <message id="iteminfo_maximum_number_of_blacklisted_items">
        <translation>The quick-loot list is full.</translation>
    </message>
    <message id="iteminfo_maximum_number_of_tracked_items">
        <translation>You track as many items as you can.</translation>
    </message>
    <message id="iteminfo_no_item_selected">
        <translation>Select an item in the list to see its details.</translation>
    </message>
    <message id="iteminfo_notify_on_drop">
        <translation>Notify on drop</translation>
    </message>
    <message id="iteminfo_npc_buy_header">
        <translation>Sold to:</translation>
    </message>
    <message id="iteminfo_npc_multiple_locations">
        <translation>several places</translation>
    </message>
    <message id="iteminfo_npc_sell_header">
        <translation>Bought from:</translation>
    </message>
    <message id="iteminfo_npcdata">
        <translation>%1 %2 - %3 (%4)</translation>
    </message>
    <message id="iteminfo_npcdata_common_currency">
        <translation>gold</translation>
    </message>
    <message id="iteminfo_npcdata_other_currency">
        <translation>%1</translation>
    </message>
    <message id="iteminfo_pricing_caption">
        <translation>Pricing</translation>
    </message>
    <message id="iteminfo_pricing_market">
        <translation>Market price</translation>
    </message>
    <message id="iteminfo_pricing_npc">
        <translation>NPC price</translation>
    </message>
    <message id="iteminfo_whitelist_item">
        <translation>On the quick-loot accept list</translation>
    </message>
    <message id="journey_onwards_caption">
        <translation>Journey Onwards</translation>
    </message>
    <message id="keep_renderer_after_restart">
        <translation>The client restarted with the renderer "%1". Keep it?</translation>
    </message>
    <message id="knight">
        <translation>Knight</translation>
    </message>
    <message id="knight_promoted">
        <translation>Veteran Knight</translation>
    </message>
    <message id="label_gameactionidentifier_AccountSearch">
        <translation>Search for a Player</translation>
    </message>
    <message id="label_gameactionidentifier_AssembleTeam">
        <translation>Assemble a Team</translation>
    </message>
    <message id="label_gameactionidentifier_AttackNextTarget">
        <translation>Attack Next Target</translation>
    </message>
    <message id="label_gameactionidentifier_AttackPreviousTarget">
        <translation>Attack Previous Target</translation>
    </message>
    <message id="label_gameactionidentifier_Badges">
        <translation>Open Badges</translation>
    </message>
    <message id="label_gameactionidentifier_Bugreport">
        <translation>Report a Bug</translation>
    </message>
    <message id="label_gameactionidentifier_ChangeCharacter">
        <translation>Change Character</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeOff">
        <translation>Chat Off</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeOn">
        <translation>Chat On</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeTemporaryOn">
        <translation>Chat On for One Message</translation>
    </message>
    <message id="label_gameactionidentifier_ClearOldestMessage">
        <translation>Clear Oldest Message on Map</translation>
    </message>
    <message id="label_gameactionidentifier_CloseCurrentChannel">
        <translation>Close Current Channel</translation>
    </message>
    <message id="label_gameactionidentifier_Copy">
        <translation>Copy Selected Text</translation>
    </message>
    <message id="label_gameactionidentifier_FriendInvites">
        <translation>Open Friend Invitations</translation>
    </message>
    <message id="label_gameactionidentifier_FriendList">
        <translation>Open Friend List</translation>
    </message>
    <message id="label_gameactionidentifier_FriendsConfiguration">
        <translation>Friend Settings</translation>
    </message>
    <message id="label_gameactionidentifier_GoEast">
        <translation>Walk East</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorth">
        <translation>Walk North</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorthEast">
        <translation>Walk North-East</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorthWest">
        <translation>Walk North-West</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouth">
        <translation>Walk South</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouthEast">
        <translation>Walk South-East</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouthWest">
        <translation>Walk South-West</translation>
    </message>
    <message id="label_gameactionidentifier_GoWest">
        <translation>Walk West</translation>
    </message>
    <message id="label_gameactionidentifier_ImbuementTrackerWidget">
        <translation>Show/Hide Imbuement Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_JoinTeam">
        <translation>Find a Team to Join</translation>
    </message>
    <message id="label_gameactionidentifier_Logout">
        <translation>Log Out</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapCenter">
        <translation>Minimap: Centre on Character</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapFloorDown">
        <translation>Minimap: One Floor Down</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapFloorUp">
        <translation>Minimap: One Floor Up</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollEast">
        <translation>Minimap: Scroll East</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollNorth">
        <translation>Minimap: Scroll North</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollSouth">
        <translation>Minimap: Scroll South</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollWest">
        <translation>Minimap: Scroll West</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapZoomIn">
        <translation>Minimap: Zoom In</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapZoomOut">
        <translation>Minimap: Zoom Out</translation>
    </message>
    <message id="label_gameactionidentifier_NextChannel">
        <translation>Next Channel</translation>
    </message>
    <message id="label_gameactionidentifier_NextHotkeyPreset">
        <translation>Next Hotkey Preset</translation>
    </message>
    <message id="label_gameactionidentifier_OpenChannelList">
        <translation>Open Channel List</translation>
    </message>
    <message id="label_gameactionidentifier_OpenExaltationForgeDialog">
        <translation>Open Forge</translation>
    </message>
    <message id="label_gameactionidentifier_OpenHelpChannel">
        <translation>Open Help Channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenLootChannel">
        <translation>Open Loot Channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenManageLootContainer">
        <translation>Manage Loot Containers</translation>
    </message>
    <message id="label_gameactionidentifier_OpenNPCChannel">
        <translation>Open NPC Channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenOwnSkillWheel">
        <translation>Open Skill Wheel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenRewardWall">
        <translation>Open Daily Rewards</translation>
    </message>
    <message id="label_gameactionidentifier_OpenSecondaryBattleList">
        <translation>Open Another Battle List</translation>
    </message>
    <message id="label_gameactionidentifier_OpenServerChannel">
        <translation>Open Server Log</translation>
    </message>
    <message id="label_gameactionidentifier_OpenTournamentDialog">
        <translation>Open Tournament</translation>
    </message>
    <message id="label_gameactionidentifier_PartyHuntAnalyserWidget">
        <translation>Show/Hide Party Hunt Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_PressEnterInChat">
        <translation>Send Chat Message</translation>
    </message>
    <message id="label_gameactionidentifier_PreviousChannel">
        <translation>Previous Channel</translation>
    </message>
    <message id="label_gameactionidentifier_PreviousHotkeyPreset">
        <translation>Previous Hotkey Preset</translation>
    </message>
    <message id="label_gameactionidentifier_RequestOutfitsFromServer">
        <translation>Change Outfit</translation>
    </message>
    <message id="label_gameactionidentifier_SelectAll">
        <translation>Select All Text</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeBalanced">
        <translation>Fight Balanced</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeDefensive">
        <translation>Fight Defensively</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeOffensive">
        <translation>Fight Offensively</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeDove">
        <translation>Player Combat: Peaceful</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeRedFist">
        <translation>Player Combat: Attack Anyone</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeWhiteHand">
        <translation>Player Combat: Defend Yourself</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeYellowHand">
        <translation>Player Combat: Defend Others</translation>
    </message>
    <message id="label_gameactionidentifier_ShowBestiary">
        <translation>Cyclopedia: Bestiary</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCharacterInfo">
        <translation>Cyclopedia: Character</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCharms">
        <translation>Cyclopedia: Charms</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCompendium">
        <translation>Open Compendium</translation>
    </message>
    <message id="label_gameactionidentifier_ShowCyclopediaMap">
        <translation>Cyclopedia: Map</translation>
    </message>
    <message id="label_gameactionidentifier_ShowDefaultChannel">
        <translation>Show Local Chat</translation>
    </message>
    <message id="label_gameactionidentifier_ShowExivaOptions">
        <translation>Open Locate Options</translation>
    </message>
    <message id="label_gameactionidentifier_ShowIgnorelist">
        <translation>Open Ignore List</translation>
    </message>
    <message id="label_gameactionidentifier_ShowItemInformation">
        <translation>Cyclopedia: Items</translation>
    </message>
    <message id="label_gameactionidentifier_ShowLenshelp">
        <translation>Show Help Lens</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptions">
        <translation>Open Options</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptionsHotkeys">
        <translation>Open Hotkey Options</translation>
    </message>
    <message id="label_gameactionidentifier_ShowPrey">
        <translation>Open Prey Dialog</translation>
    </message>
    <message id="label_gameactionidentifier_ShowQuestlog">
        <translation>Open Quest Log</translation>
    </message>
    <message id="label_gameactionidentifier_StopPlayer">
        <translation>Stop All Actions</translation>
    </message>
    <message id="label_gameactionidentifier_TakeScreenshot">
        <translation>Take Screenshot</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar1">
        <translation>Show/Hide Bottom Action Bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar2">
        <translation>Show/Hide Bottom Action Bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleActionBar3">
        <translation>Show/Hide Bottom Action Bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleAnalyticsSelectorWidget">
        <translation>Show/Hide Analytics</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBattlelist">
        <translation>Show/Hide Battle List</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBestiaryTrackerWidget">
        <translation>Show/Hide Bestiary Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBossCooldownsWidget">
        <translation>Show/Hide Boss Cooldowns</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBottomActionBars">
        <translation>Show/Hide Bottom Action Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleChaseOpponents">
        <translation>Chase Opponent On/Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleCreatureHudsVisible">
        <translation>Show/Hide Names and Health Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleDailyRemainingTournamentPlaytimeIndicator">
        <translation>Show/Hide Tournament Playtime Left Today</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleDamageInputAnalyserWidget">
        <translation>Show/Hide Damage Input Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleExiaAllowAll">
        <translation>Let Everyone Locate You On/Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleFPSLagIndicator">
        <translation>Show/Hide Frame Rate and Lag</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleFullscreen">
        <translation>Toggle Full Screen</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleHuntingSessionAnalyserWidget">
        <translation>Show/Hide Hunting Session Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleImpactAnalyserWidget">
        <translation>Show/Hide Impact Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar1">
        <translation>Show/Hide Left Action Bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar2">
        <translation>Show/Hide Left Action Bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBar3">
        <translation>Show/Hide Left Action Bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLeftActionBars">
        <translation>Show/Hide Left Action Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLootAnalyserWidget">
        <translation>Show/Hide Loot Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleLootTrackerWidget">
        <translation>Show/Hide Loot Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleMounted">
        <translation>Mount/Dismount</translation>
    </message>
    <message id="label_gameactionidentifier_TogglePartyBattlelist">
        <translation>Show/Hide Party List</translation>
    </message>
    <message id="label_gameactionidentifier_TogglePreyWidget">
        <translation>Show/Hide Prey Widget</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleQuestTrackerWidget">
        <translation>Show/Hide Quest Tracker</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar1">
        <translation>Show/Hide Right Action Bar 1</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar2">
        <translation>Show/Hide Right Action Bar 2</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBar3">
        <translation>Show/Hide Right Action Bar 3</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleRightActionBars">
        <translation>Show/Hide Right Action Bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSecureMode">
        <translation>Secure Mode On/Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleShowServermessagesInCurrentChannel">
        <translation>Show/Hide Server Messages in Current Channel</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSkillsWidget">
        <translation>Show/Hide Skills</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSound">
        <translation>Sound On/Off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSpellListWidget">
        <translation>Show/Hide Spell List</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSupplyAnalyserWidget">
        <translation>Show/Hide Supply Analyser</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleTournamentLeaderboardWidget">
        <translation>Show/Hide Tournament Leaderboard</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleVipWidget">
        <translation>Show/Hide VIP List</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleXPAnalyserWidget">
        <translation>Show/Hide Experience Analyser</translation>
    </message>
    <message id="latency_high">
        <translation>Your connection answers slowly.</translation>
    </message>
    <message id="latency_low">
        <translation>Your connection answers quickly.</translation>
    </message>
    <message id="latency_measuring">
        <translation>The latency of your connection is being measured.</translation>
    </message>
    <message id="latency_medium">
        <translation>Your connection answers with some delay.</translation>
    </message>
    <message id="latency_text">
        <translation>Latency: %1 ms</translation>
    </message>
    <message id="launcher_start_failed">
        <translation>The launcher could not be started.</translation>
    </message>
    <message id="launcher_start_pointless_due_to_files_uptodate">
        <translation>Your game files are up to date.</translation>
    </message>
    <message id="left">
        <translation>Left</translation>
    </message>
    <message id="lenshelp_book_text">
        <translation>Use it to read what is written inside.</translation>
    </message>
    <message id="lenshelp_book_title">
        <translation>Book</translation>
    </message>
    <message id="lenshelp_container_text">
        <translation>Open it to see what it holds. Drag objects in and out.</translation>
    </message>
    <message id="lenshelp_container_title">
        <translation>Container</translation>
    </message>
    <message id="lenshelp_creatures_text">
        <translation>Creatures roam the world. Attack them to gain experience.</translation>
    </message>
    <message id="lenshelp_creatures_title">
        <translation>Creatures</translation>
    </message>
    <message id="lenshelp_depotbox_text">
        <translation>Use it to store your belongings safely.</translation>
    </message>
    <message id="lenshelp_depotbox_title">
        <translation>Depot</translation>
    </message>
    <message id="lenshelp_door_text">
        <translation>Use it to open or close it.</translation>
    </message>
    <message id="lenshelp_door_title">
        <translation>Door</translation>
    </message>
    <message id="lenshelp_dungeonfloor_text">
        <translation>A loose floor. Step on it to go down.</translation>
    </message>
    <message id="lenshelp_dungeonfloor_title">
        <translation>Loose Floor</translation>
    </message>
    <message id="lenshelp_dustbin_text">
        <translation>Throw objects in to get rid of them for good.</translation>
    </message>
    <message id="lenshelp_dustbin_title">
        <translation>Bin</translation>
    </message>
    <message id="lenshelp_ladder_text">
        <translation>Use it to climb up.</translation>
    </message>
    <message id="lenshelp_ladder_title">
        <translation>Ladder</translation>
    </message>
    <message id="lenshelp_lever_text">
        <translation>Use it to switch something on or off.</translation>
    </message>
    <message id="lenshelp_lever_title">
        <translation>Lever</translation>
    </message>
    <message id="lenshelp_mailbox_text">
        <translation>Drop letters and parcels here to send them.</translation>
    </message>
    <message id="lenshelp_mailbox_title">
        <translation>Mailbox</translation>
    </message>
    <message id="lenshelp_nameddoor_text">
        <translation>Only those who are allowed may pass.</translation>
    </message>
    <message id="lenshelp_nameddoor_title">
        <translation>Locked Door</translation>
    </message>
    <message id="lenshelp_player_text">
        <translation>This is another player. Right-click for what you can do.</translation>
    </message>
    <message id="lenshelp_player_title">
        <translation>Player</translation>
    </message>
    <message id="lenshelp_sewergrate_text">
        <translation>Use it to climb down.</translation>
    </message>
    <message id="lenshelp_sewergrate_title">
        <translation>Grate</translation>
    </message>
    <message id="lenshelp_sign_text">
        <translation>Look at it to read it.</translation>
    </message>
    <message id="lenshelp_sign_title">
        <translation>Sign</translation>
    </message>
    <message id="lenshelp_stairs_text">
        <translation>Walk onto them to change the floor.</translation>
    </message>
    <message id="lenshelp_stairs_title">
        <translation>Stairs</translation>
    </message>
    <message id="lenshelp_stonepile_text">
        <translation>Use a tool on it to clear the way.</translation>
    </message>
    <message id="lenshelp_stonepile_title">
        <translation>Stone Pile</translation>
    </message>
    <message id="level">
        <translation>Level</translation>
    </message>
    <message id="life_leech">
        <translation>Life Leech</translation>
    </message>
    <message id="life_leech_tooltip">
        <translation>You have a %1% chance to gain %2% of the damage dealt as hit points.</translation>
    </message>
    <message id="link_copy_warning_body">
        <translation>The text you are copying holds a link. Open links only when you trust where they lead. Copy the text?</translation>
    </message>
    <message id="link_copy_warning_caption">
        <translation>Copy Link</translation>
    </message>
    <message id="live_info_players_online">
        <translation>%1 players online</translation>
    </message>
    <message id="live_info_twitch">
        <translation>Twitch %1 / %2</translation>
    </message>
    <message id="live_info_youtube">
        <translation>YouTube %1 / %2</translation>
    </message>
    <message id="login">
        <translation>Log In</translation>
    </message>
    <message id="login_advice_dialog_caption">
        <translation>Advice</translation>
    </message>
    <message id="login_failed_error_message">
        <translation>Login failed. Please try again.</translation>
    </message>
    <message id="login_wait_delay">
        <translation>Trying again in %1.</translation>
    </message>
    <message id="login_wait_please_wait">
        <translation>Please Wait</translation>
    </message>
    <message id="loginerror_caption">
        <translation>Login Error</translation>
    </message>
    <message id="loginwait_caption">
        <translation>Logging In</translation>
    </message>
    <message id="loginwait_text">
        <translation>Logging in, please wait...</translation>
    </message>
    <message id="loottracker_itemdrop_notification">
        <translation>Loot of value: %1, dropped by %2.</translation>
    </message>
    <message id="loyalty_bonus">
        <translation> (loyalty bonus %1%2%3)</translation>
    </message>
    <message id="magic_level">
        <translation>Magic Level</translation>
    </message>
    <message id="magic_shield_capacity_bonus_caption">
        <translation>Magic Shield</translation>
    </message>
    <message id="magic_shield_capacity_flat_bonus">
        <translation>Capacity</translation>
    </message>
    <message id="magic_shield_capacity_percent_bonus">
        <translation>Capacity Bonus</translation>
    </message>
    <message id="mana">
        <translation>Mana</translation>
    </message>
    <message id="mana_leech">
        <translation>Mana Leech</translation>
    </message>
    <message id="mana_leech_tooltip">
        <translation>You have a %1% chance to gain %2% of the damage dealt as mana.</translation>
    </message>
    <message id="manage_account">
        <translation>Manage Account</translation>
    </message>
    <message id="manage_clients">
        <translation>Manage Clients</translation>
    </message>
    <message id="managelootcontainer_add_to_loot_blacklist">
        <translation>Add to Skipped Loot</translation>
    </message>
    <message id="managelootcontainer_add_to_loot_whitelist">
        <translation>Add to Accepted Loot</translation>
    </message>
    <message id="managelootcontainer_blacklist">
        <translation>Skipped Loot</translation>
    </message>
    <message id="managelootcontainer_blacklist_empty">
        <translation>No object type is skipped yet: Add to Skipped Loot finds one in the cyclopedia.</translation>
    </message>
    <message id="managelootcontainer_blacklist_no_match">
        <translation>No skipped object type matches the search: Add to Skipped Loot finds others in the cyclopedia.</translation>
    </message>
    <message id="managelootcontainer_blacklist_whitelist_caption">
        <translation>Loot Filter</translation>
    </message>
    <message id="managelootcontainer_caption">
        <translation>Manage Loot Containers</translation>
    </message>
    <message id="managelootcontainer_clear_button_tooltip">
        <translation>Clear the container of this category</translation>
    </message>
    <message id="managelootcontainer_confirm_clear_blacklist_caption">
        <translation>Clear Skipped Loot</translation>
    </message>
    <message id="managelootcontainer_confirm_clear_blacklist_text">
        <translation>Remove every object type from the skipped loot?</translation>
    </message>
    <message id="managelootcontainer_confirm_clear_whitelist_caption">
        <translation>Clear Accepted Loot</translation>
    </message>
    <message id="managelootcontainer_confirm_clear_whitelist_text">
        <translation>Remove every object type from the accepted loot?</translation>
    </message>
    <message id="managelootcontainer_delete_loot_blacklist">
        <translation>Clear Skipped Loot</translation>
    </message>
    <message id="managelootcontainer_delete_loot_whitelist">
        <translation>Clear Accepted Loot</translation>
    </message>
    <message id="managelootcontainer_filter_options_for_free">
        <translation>Premium characters can choose which loot is skipped or accepted.</translation>
    </message>
    <message id="managelootcontainer_filter_options_for_premium">
        <translation>You can choose which loot is skipped or accepted.</translation>
    </message>
    <message id="managelootcontainer_invalid_container_caption">
        <translation>No Loot Container</translation>
    </message>
    <message id="managelootcontainer_invalid_container_text">
        <translation>Choose a container that you carry. A corpse cannot hold your loot.</translation>
    </message>
    <message id="managelootcontainer_loot_container_for_free">
        <translation>Without premium only the default and the retrieve category take a container.</translation>
    </message>
    <message id="managelootcontainer_loot_container_for_premium">
        <translation>You can assign a container to every loot category.</translation>
    </message>
    <message id="managelootcontainer_only_premium_category_tooltip">
        <translation>Only premium characters can assign a container to this category.</translation>
    </message>
    <message id="managelootcontainer_remove_from_loot_blacklist_button_tooltip">
        <translation>Remove from the skipped loot</translation>
    </message>
    <message id="managelootcontainer_remove_from_loot_whitelist_button_tooltip">
        <translation>Remove from the accepted loot</translation>
    </message>
    <message id="managelootcontainer_select_button_tooltip">
        <translation>Choose a container for this category</translation>
    </message>
    <message id="managelootcontainer_use_main_backpack_as_fallback">
        <translation>Use the main backpack as fallback</translation>
    </message>
    <message id="managelootcontainer_use_main_backpack_as_fallback_tooltip">
        <translation>Loot without a container of its own goes into the main backpack.</translation>
    </message>
    <message id="managelootcontainer_whitelist">
        <translation>Accepted Loot</translation>
    </message>
    <message id="managelootcontainer_whitelist_empty">
        <translation>No object type is accepted yet: Add to Accepted Loot finds one in the cyclopedia.</translation>
    </message>
    <message id="managelootcontainer_whitelist_no_match">
        <translation>No accepted object type matches the search: Add to Accepted Loot finds others in the cyclopedia.</translation>
    </message>
    <message id="map_chat_splitter_tooltip">
        <translation>Drag to give the map or the chat more room</translation>
    </message>
    <message id="market_category_all">
        <translation>All</translation>
    </message>
    <message id="market_category_all_weapons">
        <translation>All Weapons</translation>
    </message>
    <message id="market_category_ammo">
        <translation>Ammunition</translation>
    </message>
    <message id="market_category_amulets">
        <translation>Amulets</translation>
    </message>
    <message id="market_category_armors">
        <translation>Armour</translation>
    </message>
    <message id="market_category_axes">
        <translation>Axes</translation>
    </message>
    <message id="market_category_boots">
        <translation>Boots</translation>
    </message>
    <message id="market_category_clubs">
        <translation>Clubs</translation>
    </message>
    <message id="market_category_containers">
        <translation>Containers</translation>
    </message>
    <message id="market_category_creature_products">
        <translation>Creature Products</translation>
    </message>
    <message id="market_category_decoration">
        <translation>Decoration</translation>
    </message>
    <message id="market_category_default">
        <translation>Default</translation>
    </message>
    <message id="market_category_distanceweapons">
        <translation>Distance Weapons</translation>
    </message>
    <message id="market_category_food">
        <translation>Food</translation>
    </message>
    <message id="market_category_gold">
        <translation>Gold</translation>
    </message>
    <message id="market_category_helmets">
        <translation>Helmets and Hats</translation>
    </message>
    <message id="market_category_legs">
        <translation>Legs</translation>
    </message>
    <message id="market_category_others">
        <translation>Others</translation>
    </message>
    <message id="market_category_potions">
        <translation>Potions</translation>
    </message>
    <message id="market_category_premiumscrolls">
        <translation>Premium Scrolls</translation>
    </message>
    <message id="market_category_quarncoins">
        <translation>Quarn Coins</translation>
    </message>
    <message id="market_category_quiver">
        <translation>Quivers</translation>
    </message>
    <message id="market_category_retrieve">
        <translation>Retrieve</translation>
    </message>
    <message id="market_category_rings">
        <translation>Rings</translation>
    </message>
    <message id="market_category_runes">
        <translation>Runes</translation>
    </message>
    <message id="market_category_shields">
        <translation>Shields</translation>
    </message>
    <message id="market_category_swords">
        <translation>Swords</translation>
    </message>
    <message id="market_category_tools">
        <translation>Tools</translation>
    </message>
    <message id="market_category_unknown">
        <translation>Unknown</translation>
    </message>
    <message id="market_category_unsorted">
        <translation>Unsorted</translation>
    </message>
    <message id="market_category_valuables">
        <translation>Valuables</translation>
    </message>
    <message id="market_category_wands">
        <translation>Wands and Rods</translation>
    </message>
    <message id="market_filter_class">
        <translation>Class %1</translation>
    </message>
    <message id="market_filter_class_all">
        <translation>All classes</translation>
    </message>
    <message id="market_filter_class_none">
        <translation>No class</translation>
    </message>
    <message id="market_filter_class_caption">
        <translation>Class</translation>
    </message>
    <message id="market_filter_tier_caption">
        <translation>Tier</translation>
    </message>
    <message id="market_filter_tier">
        <translation>Tier %1</translation>
    </message>
    <message id="depot_search_caption">
        <translation>Depot Search</translation>
    </message>
    <message id="depot_search_lenshelp">
        <translation>Choose an object type of your depot, supply stash or inbox and search it to see where it lies and retrieve it.</translation>
    </message>
    <message id="depot_search_lenshelp_caption">
        <translation>Depot Search</translation>
    </message>
    <message id="depot_search_location_depot">
        <translation>Depot</translation>
    </message>
    <message id="depot_search_location_inbox">
        <translation>Inbox</translation>
    </message>
    <message id="depot_search_location_stash">
        <translation>Supply Stash</translation>
    </message>
    <message id="depot_search_no_containers_tooltip">
        <translation>Containers cannot be retrieved</translation>
    </message>
    <message id="depot_search_refresh_tooltip">
        <translation>Search the depot again</translation>
    </message>
    <message id="depot_search_retrieve_displayed">
        <translation>Retrieve</translation>
    </message>
    <message id="depot_search_search_tooltip">
        <translation>Show where the chosen object lies</translation>
    </message>
    <message id="depot_search_storage_location_count_tooltip">
        <translation>%1 pieces</translation>
    </message>
    <message id="depot_search_storage_location_count_tooltip_singular">
        <translation>1 piece</translation>
    </message>
    <message id="depot_search_storage_location_tooltip">
        <translation>%1: %2</translation>
    </message>
    <message id="expired">
        <translation>Expired</translation>
    </message>
    <message id="market">
        <translation>Market</translation>
    </message>
    <message id="market_amount_header">
        <translation>Amount</translation>
    </message>
    <message id="market_anonymous_offer">
        <translation>Anonymous</translation>
    </message>
    <message id="market_anonymous_offer_tooltip">
        <translation>Other players do not see who made the offer</translation>
    </message>
    <message id="market_buy_button_tooltip">
        <translation>Buy</translation>
    </message>
    <message id="market_buy_offers">
        <translation>Buy Offers</translation>
    </message>
    <message id="market_buy_offers_nocount">
        <translation>Buy Offers</translation>
    </message>
    <message id="market_cancel_offer_button">
        <translation>Cancel Offer</translation>
    </message>
    <message id="market_categories">
        <translation>Categories</translation>
    </message>
    <message id="market_create_offer">
        <translation>Create Offer</translation>
    </message>
    <message id="market_create_offer_button">
        <translation>Create</translation>
    </message>
    <message id="market_current_offers_button">
        <translation>Current Offers</translation>
    </message>
    <message id="market_details">
        <translation>Details</translation>
    </message>
    <message id="market_ended_at_header">
        <translation>Ended at</translation>
    </message>
    <message id="market_ends_at_header">
        <translation>Ends at</translation>
    </message>
    <message id="market_get_coins_button">
        <translation>Get Coins</translation>
    </message>
    <message id="market_item_name_header">
        <translation>Item</translation>
    </message>
    <message id="market_label_amount">
        <translation>Amount:</translation>
    </message>
    <message id="market_label_fee">
        <translation>Fee:</translation>
    </message>
    <message id="market_label_total">
        <translation>Total:</translation>
    </message>
    <message id="market_label_total_price">
        <translation>Total price:</translation>
    </message>
    <message id="market_label_total_profit">
        <translation>Total profit:</translation>
    </message>
    <message id="market_level_filter_tooltip">
        <translation>Level</translation>
    </message>
    <message id="market_message_caption">
        <translation>Market</translation>
    </message>
    <message id="market_my_offers">
        <translation>My Offers</translation>
    </message>
    <message id="market_name_with_tier">
        <translation>%1 (tier %2)</translation>
    </message>
    <message id="market_object_types">
        <translation>Object Types</translation>
    </message>
    <message id="market_offer_history">
        <translation>History</translation>
    </message>
    <message id="market_offers_button">
        <translation>Offers</translation>
    </message>
    <message id="market_onehand_filter_button">
        <translation>One-handed</translation>
    </message>
    <message id="market_onehand_filter_tooltip">
        <translation>Only one-handed weapons</translation>
    </message>
    <message id="market_open_store">
        <translation>Open Store</translation>
    </message>
    <message id="market_piece_price">
        <translation>Piece price:</translation>
    </message>
    <message id="market_piece_price_header">
        <translation>Piece Price</translation>
    </message>
    <message id="market_sell_button">
        <translation>Sell</translation>
    </message>
    <message id="market_sell_button_tooltip">
        <translation>Sell</translation>
    </message>
    <message id="market_sell_offers">
        <translation>Sell Offers</translation>
    </message>
    <message id="market_sell_offers_nocount">
        <translation>Sell Offers</translation>
    </message>
    <message id="market_show_locker_only">
        <translation>Depot only</translation>
    </message>
    <message id="market_statistics">
        <translation>Statistics</translation>
    </message>
    <message id="market_stats_armor">
        <translation>Armour: %1</translation>
    </message>
    <message id="market_stats_attack">
        <translation>Attack: %1</translation>
    </message>
    <message id="market_stats_average_price">
        <translation>Average price: %1</translation>
    </message>
    <message id="market_stats_capacity">
        <translation>Capacity: %1</translation>
    </message>
    <message id="market_stats_charges">
        <translation>Charges: %1</translation>
    </message>
    <message id="market_stats_classification">
        <translation>Classification: %1</translation>
    </message>
    <message id="market_stats_cleave">
        <translation>Cleave: %1</translation>
    </message>
    <message id="market_stats_damage_reflection">
        <translation>Damage reflection: %1</translation>
    </message>
    <message id="market_stats_defence">
        <translation>Defence: %1</translation>
    </message>
    <message id="market_stats_description">
        <translation>Description: %1</translation>
    </message>
    <message id="market_stats_expires_after">
        <translation>Expires after: %1</translation>
    </message>
    <message id="market_stats_highest_price">
        <translation>Highest price: %1</translation>
    </message>
    <message id="market_stats_imbuement_slots">
        <translation>Imbuement slots: %1</translation>
    </message>
    <message id="market_stats_lowest_price">
        <translation>Lowest price: %1</translation>
    </message>
    <message id="market_stats_magic_shield_capacity">
        <translation>Magic shield capacity: %1</translation>
    </message>
    <message id="market_stats_maximum_range_bonus">
        <translation>Range bonus: %1</translation>
    </message>
    <message id="market_stats_minimum_level">
        <translation>Minimum level: %1</translation>
    </message>
    <message id="market_stats_minimum_magic_level">
        <translation>Minimum magic level: %1</translation>
    </message>
    <message id="market_stats_number_of_transactions">
        <translation>Transactions: %1</translation>
    </message>
    <message id="market_stats_protection">
        <translation>Protection: %1</translation>
    </message>
    <message id="market_stats_skill_boost">
        <translation>Skill boost: %1</translation>
    </message>
    <message id="market_stats_spell">
        <translation>Spell: %1</translation>
    </message>
    <message id="market_stats_tier">
        <translation>Tier: %1</translation>
    </message>
    <message id="market_stats_vocations">
        <translation>Vocations: %1</translation>
    </message>
    <message id="market_stats_weapon_type">
        <translation>Weapon type: %1</translation>
    </message>
    <message id="market_stats_weight">
        <translation>Weight: %1</translation>
    </message>
    <message id="market_status_active">
        <translation>Active</translation>
    </message>
    <message id="market_status_bought">
        <translation>Bought</translation>
    </message>
    <message id="market_status_canceled">
        <translation>Cancelled</translation>
    </message>
    <message id="market_status_sold">
        <translation>Sold</translation>
    </message>
    <message id="market_total_price_header">
        <translation>Total Price</translation>
    </message>
    <message id="market_twohand_filter_button">
        <translation>Two-handed</translation>
    </message>
    <message id="market_twohand_filter_tooltip">
        <translation>Only two-handed weapons</translation>
    </message>
    <message id="market_vocation_filter_button">
        <translation>Vocation</translation>
    </message>
    <message id="market_vocation_filter_tooltip">
        <translation>Only what the character's vocation can use</translation>
    </message>
    <message id="minimap_change_layer_tooltip">
        <translation>Change the shown floor</translation>
    </message>
    <message id="minimap_floor_above">
        <translation>Floor +%1</translation>
    </message>
    <message id="minimap_floor_below">
        <translation>Floor -%1</translation>
    </message>
    <message id="minimap_floor_ground">
        <translation>Ground floor</translation>
    </message>
    <message id="minimap_cyclopedia_map_tooltip">
        <translation>Open the Cyclopedia map</translation>
    </message>
    <message id="minimap_lenshelp">
        <translation>The explored map around your character. Click a field to walk there, right-click for markers, drag to scroll, use the wheel to zoom. The rose scrolls the map; its middle centres it on your character.</translation>
    </message>
    <message id="minimap_lenshelp_caption">
        <translation>Minimap</translation>
    </message>
    <message id="minimap_scroll_tooltip">
        <translation>Scroll the minimap; the middle centres it on your character</translation>
    </message>
    <message id="minimap_zoom_in_tooltip">
        <translation>Zoom in</translation>
    </message>
    <message id="minimap_zoom_out_tooltip">
        <translation>Zoom out</translation>
    </message>
    <message id="momentum_caption">
        <translation>Momentum</translation>
    </message>
    <message id="momentum_tooltip">
        <translation>You have a %1% chance to shorten your spell cooldowns.</translation>
    </message>
    <message id="monster_bonus_effects_clear_effect">
        <translation>Remove</translation>
    </message>
    <message id="monster_bonus_effects_information_caption">
        <translation>Charm Information</translation>
    </message>
    <message id="monster_bonus_effects_no_cyclopedia_improved_charms">
        <translation>More charms can be assigned with an extension from the store.</translation>
    </message>
    <message id="monster_bonus_effects_no_more_remaining_unassigned_bonus_effects">
        <translation>You cannot assign any more charms.</translation>
    </message>
    <message id="monster_bonus_effects_no_premium_tooltip">
        <translation>Premium characters can assign more charms.</translation>
    </message>
    <message id="monster_bonus_effects_remaining_unassigned_bonus_effects">
        <translation>You can assign %1 more charms.</translation>
    </message>
    <message id="monster_bonus_effects_select_creature">
        <translation>Select a creature for this charm:</translation>
    </message>
    <message id="monster_bonus_effects_select_monster">
        <translation>Assign</translation>
    </message>
    <message id="monster_bonus_effects_unlock_effect">
        <translation>Unlock</translation>
    </message>
    <message id="monsters_fully_unlocked">
        <translation>Completed</translation>
    </message>
    <message id="monsters_unknown_name">
        <translation>Unknown Creature</translation>
    </message>
    <message id="monsters_unlock_state">
        <translation>Stage %1 of %2%3</translation>
    </message>
    <message id="monsters_armor">
        <translation>Armour</translation>
    </message>
    <message id="monsters_assign_effect">
        <translation>Assign</translation>
    </message>
    <message id="monsters_assign_effect_tooltip">
        <translation>Assign the selected charm to this creature.</translation>
    </message>
    <message id="monsters_bonus_effect_area_caption">
        <translation>Charm</translation>
    </message>
    <message id="monsters_bonus_effect_area_tooltip">
        <translation>A charm works on every creature of the race it is assigned to.</translation>
    </message>
    <message id="monsters_bonus_effect_icon_tooltip">
        <translation>The charm assigned to this creature</translation>
    </message>
    <message id="monsters_bonus_points_on_unlock">
        <translation>Charm points</translation>
    </message>
    <message id="monsters_classification_count">
        <translation>Known: %1/%2</translation>
    </message>
    <message id="monsters_confirm_assign_charm">
        <translation>Do you want to assign the charm %1 to this creature?</translation>
    </message>
    <message id="monsters_confirm_assign_charm_caption">
        <translation>Assign Charm</translation>
    </message>
    <message id="monsters_confirm_unassign_charm">
        <translation>Removing the charm %1 costs %2 gold. Do you want to remove it?</translation>
    </message>
    <message id="monsters_confirm_unassign_charm_caption">
        <translation>Remove Charm</translation>
    </message>
    <message id="monsters_difficulty_challenging">
        <translation>challenging</translation>
    </message>
    <message id="monsters_difficulty_easy">
        <translation>easy</translation>
    </message>
    <message id="monsters_difficulty_hard">
        <translation>hard</translation>
    </message>
    <message id="monsters_difficulty_harmless">
        <translation>harmless</translation>
    </message>
    <message id="monsters_difficulty_medium">
        <translation>medium</translation>
    </message>
    <message id="monsters_difficulty_tooltip">
        <translation>Difficulty: %1</translation>
    </message>
    <message id="monsters_difficulty_trivial">
        <translation>trivial</translation>
    </message>
    <message id="monsters_does_not_attack">
        <translation>Does not attack</translation>
    </message>
    <message id="monsters_dropcount_one">
        <translation>one</translation>
    </message>
    <message id="monsters_dropcount_several">
        <translation>several</translation>
    </message>
    <message id="monsters_experience">
        <translation>Experience</translation>
    </message>
    <message id="monsters_hitpoints">
        <translation>Hit points</translation>
    </message>
    <message id="monsters_item_secret_event_tooltip">
        <translation>This object is still a secret. It only drops during a special event.</translation>
    </message>
    <message id="monsters_item_secret_tooltip">
        <translation>This object is still a secret.</translation>
    </message>
    <message id="monsters_item_special_event">
        <translation>(special event)</translation>
    </message>
    <message id="monsters_locations">
        <translation>Locations:</translation>
    </message>
    <message id="monsters_maximum_tracked_monster">
        <translation>You cannot track more creatures.</translation>
    </message>
    <message id="monsters_melee_fighter">
        <translation>Melee fighter</translation>
    </message>
    <message id="monsters_no_unlocked_effects">
        <translation>No charm available</translation>
    </message>
    <message id="monsters_object_rarity_common">
        <translation>Common</translation>
    </message>
    <message id="monsters_object_rarity_common_tooltip">
        <translation>Common objects drop often.</translation>
    </message>
    <message id="monsters_object_rarity_rare">
        <translation>Rare</translation>
    </message>
    <message id="monsters_object_rarity_rare_tooltip">
        <translation>Rare objects drop seldom.</translation>
    </message>
    <message id="monsters_object_rarity_semirare">
        <translation>Semi-rare</translation>
    </message>
    <message id="monsters_object_rarity_semirare_tooltip">
        <translation>Semi-rare objects drop now and then.</translation>
    </message>
    <message id="monsters_object_rarity_uncommon">
        <translation>Uncommon</translation>
    </message>
    <message id="monsters_object_rarity_uncommon_tooltip">
        <translation>Uncommon objects drop fairly often.</translation>
    </message>
    <message id="monsters_object_rarity_veryrare">
        <translation>Very rare</translation>
    </message>
    <message id="monsters_object_rarity_veryrare_tooltip">
        <translation>Very rare objects hardly ever drop.</translation>
    </message>
    <message id="monsters_ranged_fighter">
        <translation>Ranged fighter</translation>
    </message>
    <message id="monsters_rarity_common">
        <translation>common</translation>
    </message>
    <message id="monsters_rarity_rare">
        <translation>rare</translation>
    </message>
    <message id="monsters_rarity_tooltip">
        <translation>Occurrence: %1</translation>
    </message>
    <message id="monsters_rarity_uncommon">
        <translation>uncommon</translation>
    </message>
    <message id="monsters_rarity_veryrare">
        <translation>very rare</translation>
    </message>
    <message id="monsters_sensitivity">
        <translation>%1 damage: %2% (%3)</translation>
    </message>
    <message id="monsters_sensitivity_healing">
        <translation>healed</translation>
    </message>
    <message id="monsters_sensitivity_immune">
        <translation>immune</translation>
    </message>
    <message id="monsters_sensitivity_neutral">
        <translation>neutral</translation>
    </message>
    <message id="monsters_sensitivity_strong">
        <translation>strong</translation>
    </message>
    <message id="monsters_sensitivity_weak">
        <translation>weak</translation>
    </message>
    <message id="monsters_speed">
        <translation>Speed</translation>
    </message>
    <message id="monsters_spellcaster">
        <translation>Spellcaster</translation>
    </message>
    <message id="monsters_total_kills">
        <translation>Total kills: %1</translation>
    </message>
    <message id="monsters_track_monster">
        <translation>Track kills</translation>
    </message>
    <message id="monsters_track_monster_tooltip">
        <translation>Show this creature's kills in the bestiary tracker.</translation>
    </message>
    <message id="monsters_unassign_cost_tooltip">
        <translation>Removing the charm costs this much gold.</translation>
    </message>
    <message id="monsters_unassign_effect">
        <translation>Remove</translation>
    </message>
    <message id="monsters_unassign_effect_tooltip">
        <translation>Remove the charm from this creature.</translation>
    </message>
    <message id="monsters_unknown_data">
        <translation>?</translation>
    </message>
    <message id="monsters_unknown_range">
        <translation>Unknown attack</translation>
    </message>
    <message id="monsters_unlocked_tooltip">
        <translation>You know everything about this creature.</translation>
    </message>
    <message id="monsters_untrack_monster_tooltip">
        <translation>Stop showing this creature's kills in the bestiary tracker.</translation>
    </message>
    <message id="monsters_confirm_unlock_charm">
        <translation>Do you want to unlock the charm %1 for %2 charm points?</translation>
    </message>
    <message id="monsters_confirm_unlock_charm_caption">
        <translation>Unlock Charm</translation>
    </message>
    <message id="more_details_caption">
        <translation>More details:</translation>
    </message>
    <message id="mount_selection">
        <translation>Mounts</translation>
    </message>
    <message id="movement_caption">
        <translation>Movement</translation>
    </message>
    <message id="music_muted">
        <translation>Music is muted in the options.</translation>
    </message>
    <message id="mute_anthem">
        <translation>Mute the music</translation>
    </message>
    <message id="name">
        <translation>Name</translation>
    </message>
    <message id="name_caption">
        <translation>Name:</translation>
    </message>
    <message id="new_hokey_preset_name">
        <translation>Name of the new preset:</translation>
    </message>
    <message id="new_report_too_soon_error">
        <translation>You have reported a rule violation only a moment ago. Please wait before you send another report.</translation>
    </message>
    <message id="news_category_clientfeatures">
        <translation>Client Features</translation>
    </message>
    <message id="news_category_clientfeatures_tooltip">
        <translation>News about the client</translation>
    </message>
    <message id="news_category_gamecontents">
        <translation>Game Contents</translation>
    </message>
    <message id="news_category_gamecontents_tooltip">
        <translation>News about the game world</translation>
    </message>
    <message id="news_category_majorupdates">
        <translation>Major Updates</translation>
    </message>
    <message id="news_category_majorupdates_tooltip">
        <translation>News about big updates</translation>
    </message>
    <message id="news_category_support">
        <translation>Support</translation>
    </message>
    <message id="news_category_support_tooltip">
        <translation>News from the support team</translation>
    </message>
    <message id="news_category_usefulinfo">
        <translation>Useful Info</translation>
    </message>
    <message id="news_category_usefulinfo_tooltip">
        <translation>Tips and useful information</translation>
    </message>
    <message id="news_dialog_caption">
        <translation>News</translation>
    </message>
    <message id="news_error_text">
        <translation>The news could not be loaded. Please try again later.</translation>
    </message>
    <message id="next">
        <translation>Next</translation>
    </message>
    <message id="next_page">
        <translation>Next</translation>
    </message>
    <message id="no">
        <translation>No</translation>
    </message>
    <message id="no_more_userdefined_groups_caption">
        <translation>No More Groups</translation>
    </message>
    <message id="no_more_userdefined_groups_text">
        <translation>You cannot create any more VIP groups.</translation>
    </message>
    <message id="no_skull_tooltip">
        <translation>You carry no skull.</translation>
    </message>
    <message id="no_stamina_left_tooltip">
        <translation>You have no stamina left.</translation>
    </message>
    <message id="none">
        <translation>None</translation>
    </message>
    <message id="off_topic_reason_caption">
        <translation>Off-topic in a public channel</translation>
    </message>
    <message id="off_topic_statement_example">
        <translation>A statement or text that counts as: off-topic in a public channel.</translation>
    </message>
    <message id="offline_training">
        <translation>Offline Training</translation>
    </message>
    <message id="offline_training_left_tooltip">
        <translation>You can train offline for %1.</translation>
    </message>
    <message id="ok">
        <translation>OK</translation>
    </message>
    <message id="only_mine_caption">
        <translation>Only Mine</translation>
    </message>
    <message id="only_single_keys_allowed">
        <translation>Only single keys can be used here.</translation>
    </message>
    <message id="onslaught_caption">
        <translation>Onslaught</translation>
    </message>
    <message id="onslaught_tooltip">
        <translation>You have a %1% chance to deal fatal damage.</translation>
    </message>
    <message id="open_pvp_situations">
        <translation>Open PvP: %1</translation>
    </message>
    <message id="open_pvp_situations_tooltip">
        <translation>Fights with other players that are still open.</translation>
    </message>
    <message id="openchannel_caption">
        <translation>Channels</translation>
    </message>
    <message id="openchannel_description">
        <translation>Choose a channel to open, or type the name of a character to talk to privately.</translation>
    </message>
    <message id="openchannel_open_button">
        <translation>Open</translation>
    </message>
    <message id="openchannel_private_channel_name">
        <translation>Open a private message channel:</translation>
    </message>
    <message id="options">
        <translation>Options</translation>
    </message>
    <message id="optionsmenu_action_bars">
        <translation>Action Bars</translation>
    </message>
    <message id="optionsmenu_action_buttons_hotkeys">
        <translation>Action Button Hotkeys</translation>
    </message>
    <message id="optionsmenu_actionbars_allow_tooltip">
        <translation>Allow tooltip</translation>
    </message>
    <message id="optionsmenu_actionbars_clear_action_bar">
        <translation>Clear</translation>
    </message>
    <message id="optionsmenu_actionbars_show_amount">
        <translation>Show amount</translation>
    </message>
    <message id="optionsmenu_actionbars_show_bottom_action_bar_1">
        <translation>Show bottom action bar 1</translation>
    </message>
    <message id="optionsmenu_actionbars_show_bottom_action_bar_2">
        <translation>Show bottom action bar 2</translation>
    </message>
    <message id="optionsmenu_actionbars_show_bottom_action_bar_3">
        <translation>Show bottom action bar 3</translation>
    </message>
    <message id="optionsmenu_actionbars_show_bottom_action_bars">
        <translation>Show bottom action bars</translation>
    </message>
    <message id="optionsmenu_actionbars_show_cooldown">
        <translation>Show cooldown</translation>
    </message>
    <message id="optionsmenu_actionbars_show_cooldown_number">
        <translation>Show cooldown number</translation>
    </message>
    <message id="optionsmenu_actionbars_show_hotkey">
        <translation>Show hotkey</translation>
    </message>
    <message id="optionsmenu_actionbars_show_left_action_bar_1">
        <translation>Show left action bar 1</translation>
    </message>
    <message id="optionsmenu_actionbars_show_left_action_bar_2">
        <translation>Show left action bar 2</translation>
    </message>
    <message id="optionsmenu_actionbars_show_left_action_bar_3">
        <translation>Show left action bar 3</translation>
    </message>
    <message id="optionsmenu_actionbars_show_left_action_bars">
        <translation>Show left action bars</translation>
    </message>
    <message id="optionsmenu_actionbars_show_right_action_bar_1">
        <translation>Show right action bar 1</translation>
    </message>
    <message id="optionsmenu_actionbars_show_right_action_bar_2">
        <translation>Show right action bar 2</translation>
    </message>
    <message id="optionsmenu_actionbars_show_right_action_bar_3">
        <translation>Show right action bar 3</translation>
    </message>
    <message id="optionsmenu_actionbars_show_right_action_bars">
        <translation>Show right action bars</translation>
    </message>
    <message id="optionsmenu_actionbars_show_spell_parameters">
        <translation>Show spell parameters</translation>
    </message>
    <message id="optionsmenu_basic_options">
        <translation>Basic Options</translation>
    </message>
    <message id="optionsmenu_battle_sounds">
        <translation>Battle Sounds</translation>
    </message>
    <message id="optionsmenu_battlesounds_creatures_attacks_enabled">
        <translation>Creatures attacks enabled</translation>
    </message>
    <message id="optionsmenu_battlesounds_creatures_death_enabled">
        <translation>Creatures death enabled</translation>
    </message>
    <message id="optionsmenu_battlesounds_creatures_noises_enabled">
        <translation>Creatures noises enabled</translation>
    </message>
    <message id="optionsmenu_battlesounds_creatures_volume">
        <translation>Creatures volume</translation>
    </message>
    <message id="optionsmenu_battlesounds_others_attack_spells_enabled">
        <translation>Others attack spells enabled</translation>
    </message>
    <message id="optionsmenu_battlesounds_others_healing_spells_enabled">
        <translation>Others healing spells enabled</translation>
    </message>
    <message id="optionsmenu_battlesounds_others_spells_enabled">
        <translation>Others spells enabled</translation>
    </message>
    <message id="optionsmenu_battlesounds_others_support_spells_enabled">
        <translation>Others support spells enabled</translation>
    </message>
    <message id="optionsmenu_battlesounds_others_volume">
        <translation>Others volume</translation>
    </message>
    <message id="optionsmenu_battlesounds_others_weapons_enabled">
        <translation>Others weapons enabled</translation>
    </message>
    <message id="optionsmenu_battlesounds_own_attack_spells_enabled">
        <translation>Own attack spells enabled</translation>
    </message>
    <message id="optionsmenu_battlesounds_own_healing_spells_enabled">
        <translation>Own healing spells enabled</translation>
    </message>
    <message id="optionsmenu_battlesounds_own_spells_enabled">
        <translation>Own spells enabled</translation>
    </message>
    <message id="optionsmenu_battlesounds_own_support_spells_enabled">
        <translation>Own support spells enabled</translation>
    </message>
    <message id="optionsmenu_battlesounds_own_volume">
        <translation>Own volume</translation>
    </message>
    <message id="optionsmenu_battlesounds_own_weapons_enabled">
        <translation>Own weapons enabled</translation>
    </message>
    <message id="optionsmenu_button_bar">
        <translation>Button Bar</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_analytics">
        <translation>Analytics</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_battle">
        <translation>Battle List</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bestiarytracker">
        <translation>Bestiary Tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bossslots_dialog">
        <translation>Boss Slots</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_bosstiary_dialog">
        <translation>Bosstiary</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_compendium">
        <translation>News</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_cyclopedia">
        <translation>Cyclopedia</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_dailyreward">
        <translation>Reward Wall</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_exaltation_forge_dialog">
        <translation>Exaltation Forge</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_highscores">
        <translation>Highscores</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_imbuement_tracker_widget">
        <translation>Imbuement Tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_lenshelp">
        <translation>Lens Help</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_party">
        <translation>Party List</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_prey">
        <translation>Prey</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_preywidget">
        <translation>Prey Widget</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_quests">
        <translation>Quest Log</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_questtracker">
        <translation>Quest Tracker</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_skill_wheel_dialog">
        <translation>Skill Wheel</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_skills">
        <translation>Skills</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_social">
        <translation>Social</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_spells">
        <translation>Spell List</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_tournament">
        <translation>Tournament</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_tournament_leaderboard">
        <translation>Tournament Leaderboard</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_unjustified">
        <translation>Unjustified Points</translation>
    </message>
    <message id="optionsmenu_buttonbar_button_vip">
        <translation>VIP List</translation>
    </message>
    <message id="optionsmenu_buttonbar_hidden">
        <translation>Hidden Buttons</translation>
    </message>
    <message id="optionsmenu_buttonbar_hide">
        <translation>Hide</translation>
    </message>
    <message id="optionsmenu_buttonbar_move_down">
        <translation>Down</translation>
    </message>
    <message id="optionsmenu_buttonbar_move_up">
        <translation>Up</translation>
    </message>
    <message id="optionsmenu_buttonbar_show">
        <translation>Show</translation>
    </message>
    <message id="optionsmenu_buttonbar_shown">
        <translation>Shown Buttons</translation>
    </message>
    <message id="optionsmenu_client_help">
        <translation>Client Help</translation>
    </message>
    <message id="optionsmenu_client_help_help">
        <translation>Point at any part of the game window to learn what it does.</translation>
    </message>
    <message id="optionsmenu_confirm_options_import_caption">
        <translation>Import Options</translation>
    </message>
    <message id="optionsmenu_confirm_options_import_text">
        <translation>Importing replaces your current options, hotkeys and minimap with those of the archive. Do you want to go on?</translation>
    </message>
    <message id="optionsmenu_console">
        <translation>Console</translation>
    </message>
    <message id="optionsmenu_console_open_new_private_messages_in_new_tab">
        <translation>Open new private messages in new tab</translation>
    </message>
    <message id="optionsmenu_console_show_event_messages">
        <translation>Show event messages</translation>
    </message>
    <message id="optionsmenu_console_show_info_messages">
        <translation>Show info messages</translation>
    </message>
    <message id="optionsmenu_console_show_levels">
        <translation>Show levels</translation>
    </message>
    <message id="optionsmenu_console_show_status_messages">
        <translation>Show status messages</translation>
    </message>
    <message id="optionsmenu_console_show_status_messages_of_others">
        <translation>Show status messages of others</translation>
    </message>
    <message id="optionsmenu_console_show_timestamps">
        <translation>Show timestamps</translation>
    </message>
    <message id="optionsmenu_console_show_timestamps_seconds">
        <translation>Show timestamps seconds</translation>
    </message>
    <message id="optionsmenu_controls">
        <translation>Controls</translation>
    </message>
    <message id="optionsmenu_controls_control_scheme">
        <translation>Control scheme</translation>
    </message>
    <message id="optionsmenu_controls_ctrl_to_drag_stacks">
        <translation>Ctrl to drag stacks</translation>
    </message>
    <message id="optionsmenu_controls_keyboard_delay_millis">
        <translation>Keyboard delay millis</translation>
    </message>
    <message id="optionsmenu_controls_loot_scheme">
        <translation>Loot scheme</translation>
    </message>
    <message id="optionsmenu_controls_rotate_with_alt">
        <translation>Rotate with Alt</translation>
    </message>
    <message id="optionsmenu_controls_rotate_with_ctrl">
        <translation>Rotate with Ctrl</translation>
    </message>
    <message id="optionsmenu_controls_rotate_with_shift">
        <translation>Rotate with Shift</translation>
    </message>
    <message id="optionsmenu_controls_use_default_keyboard_delay">
        <translation>Use default keyboard delay</translation>
    </message>
    <message id="optionsmenu_controlscheme_classic">
        <translation>Classic</translation>
    </message>
    <message id="optionsmenu_controlscheme_leftsmartclick">
        <translation>Left Smart-Click</translation>
    </message>
    <message id="optionsmenu_controlscheme_legacy">
        <translation>Legacy</translation>
    </message>
    <message id="optionsmenu_default_hotkeys">
        <translation>Default Hotkeys</translation>
    </message>
    <message id="optionsmenu_default_hotkeys_basic_name">
        <translation>Hotkeys</translation>
    </message>
    <message id="optionsmenu_effects">
        <translation>Effects</translation>
    </message>
    <message id="optionsmenu_effects_ambient_light_level">
        <translation>Ambient light level</translation>
    </message>
    <message id="optionsmenu_effects_level_separator_level">
        <translation>Level separator level</translation>
    </message>
    <message id="optionsmenu_effects_light_effects">
        <translation>Light effects</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_auto">
        <translation>Automatic (now: %1)</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_disabled">
        <translation>Not available on this computer:</translation>
    </message>
    <message id="optionsmenu_engine_tooltip_help">
        <translation>Choose how the client draws the game.</translation>
    </message>
    <message id="optionsmenu_export_all_options">
        <translation>Export Options</translation>
    </message>
    <message id="optionsmenu_export_all_options_dialog_caption">
        <translation>Export to File</translation>
    </message>
    <message id="optionsmenu_export_all_options_help">
        <translation>Save your options and hotkeys in an archive.</translation>
    </message>
    <message id="optionsmenu_export_all_tooltip">
        <translation>Saves the client options and the options of your characters in a zip archive.</translation>
    </message>
    <message id="optionsmenu_export_minimap">
        <translation>Export Minimap</translation>
    </message>
    <message id="optionsmenu_export_minimap_help">
        <translation>Save your explored map and markers in an archive.</translation>
    </message>
    <message id="optionsmenu_export_minimap_tooltip">
        <translation>Saves the explored map and the minimap markers in a zip archive.</translation>
    </message>
    <message id="optionsmenu_faq">
        <translation>FAQ</translation>
    </message>
    <message id="optionsmenu_faq_help">
        <translation>Answers to frequently asked questions.</translation>
    </message>
    <message id="optionsmenu_file_export_error_caption">
        <translation>Export Failed</translation>
    </message>
    <message id="optionsmenu_file_export_success_caption">
        <translation>Export Complete</translation>
    </message>
    <message id="optionsmenu_file_export_success_text">
        <translation>The archive was written.</translation>
    </message>
    <message id="optionsmenu_file_import_error_caption">
        <translation>Import Failed</translation>
    </message>
    <message id="optionsmenu_file_import_info_caption">
        <translation>Import Complete</translation>
    </message>
    <message id="optionsmenu_file_import_info_text">
        <translation>The archive was imported. The imported graphics settings take effect when the client is started again.</translation>
    </message>
    <message id="optionsmenu_file_import_success_caption">
        <translation>Import Complete</translation>
    </message>
    <message id="optionsmenu_file_import_success_text">
        <translation>The archive was imported.</translation>
    </message>
    <message id="optionsmenu_file_selection_all">
        <translation>All files (*)</translation>
    </message>
    <message id="optionsmenu_file_selection_zip">
        <translation>Zip archives (*.zip)</translation>
    </message>
    <message id="optionsmenu_game_window">
        <translation>Game Window</translation>
    </message>
    <message id="optionsmenu_gameplay">
        <translation>Gameplay</translation>
    </message>
    <message id="optionsmenu_gameplay_allow_all_to_inspect_player">
        <translation>Allow all to inspect player</translation>
    </message>
    <message id="optionsmenu_gameplay_auto_chase_off">
        <translation>Auto chase off</translation>
    </message>
    <message id="optionsmenu_gameplay_quick_loot_all_corpses_on_coordinate">
        <translation>Quick loot all corpses on coordinate</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_boosted_creature_messages">
        <translation>Show boosted creature messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_frames">
        <translation>Show frames</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_frames_pvp">
        <translation>Show PvP frames</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_hotkey_usage_messages">
        <translation>Show hotkey usage messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_loot_messages">
        <translation>Show loot messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_messages">
        <translation>Show messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_offline_training_messages">
        <translation>Show offline training messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_others_spells">
        <translation>Show others spells</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_own_spells">
        <translation>Show own spells</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_potion_messages">
        <translation>Show potion messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_private_messages">
        <translation>Show private messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_store_messages">
        <translation>Show store messages</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_target_frame">
        <translation>Show target frame</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_target_highlight">
        <translation>Show target highlight</translation>
    </message>
    <message id="optionsmenu_gamewindow_show_textual_effects">
        <translation>Show textual effects</translation>
    </message>
    <message id="optionsmenu_graphics">
        <translation>Graphics</translation>
    </message>
    <message id="optionsmenu_graphics_antialiasing_mode">
        <translation>Antialiasing mode</translation>
    </message>
    <message id="optionsmenu_graphics_borderless_window">
        <translation>Borderless window</translation>
    </message>
    <message id="optionsmenu_graphics_current_frame_rate">
        <translation>Current frame rate: %1</translation>
    </message>
    <message id="optionsmenu_graphics_fps_limit">
        <translation>FPS limit</translation>
    </message>
    <message id="optionsmenu_graphics_no_fps_limit_enabled">
        <translation>No FPS limit enabled</translation>
    </message>
    <message id="optionsmenu_graphics_renderer">
        <translation>Renderer</translation>
    </message>
    <message id="optionsmenu_graphics_scale_only_by_even_multiples">
        <translation>Scale only by even multiples</translation>
    </message>
    <message id="optionsmenu_graphics_v_sync">
        <translation>Vertical sync</translation>
    </message>
    <message id="optionsmenu_help">
        <translation>Help</translation>
    </message>
    <message id="optionsmenu_hotkeys_action">
        <translation>Action</translation>
    </message>
    <message id="optionsmenu_hotkeys_add_hotkey">
        <translation>Add Hotkey</translation>
    </message>
    <message id="optionsmenu_hotkeys_add_preset">
        <translation>Add</translation>
    </message>
    <message id="optionsmenu_hotkeys_auto_switch_preset">
        <translation>Switch preset with the vocation</translation>
    </message>
    <message id="optionsmenu_hotkeys_chat_mode_on">
        <translation>Chat on</translation>
    </message>
    <message id="optionsmenu_hotkeys_copy_preset">
        <translation>Copy</translation>
    </message>
    <message id="optionsmenu_hotkeys_filter">
        <translation>Filter</translation>
    </message>
    <message id="optionsmenu_hotkeys_first_key">
        <translation>First Key</translation>
    </message>
    <message id="optionsmenu_hotkeys_remove_preset">
        <translation>Remove</translation>
    </message>
    <message id="optionsmenu_hotkeys_rename_preset">
        <translation>Rename</translation>
    </message>
    <message id="optionsmenu_hotkeys_second_key">
        <translation>Second Key</translation>
    </message>
    <message id="optionsmenu_hud">
        <translation>HUD</translation>
    </message>
    <message id="optionsmenu_hud_creature_hud_enabled">
        <translation>Creature HUD enabled</translation>
    </message>
    <message id="optionsmenu_hud_creature_npc_show_icon">
        <translation>Creature NPC show icon</translation>
    </message>
    <message id="optionsmenu_hud_creature_show_health">
        <translation>Creature show health</translation>
    </message>
    <message id="optionsmenu_hud_creature_show_marks">
        <translation>Creature show marks</translation>
    </message>
    <message id="optionsmenu_hud_creature_show_name">
        <translation>Creature show name</translation>
    </message>
    <message id="optionsmenu_hud_player_hud_arc_distance">
        <translation>Player HUD arc distance</translation>
    </message>
    <message id="optionsmenu_hud_player_hud_arc_height">
        <translation>Player HUD arc height</translation>
    </message>
    <message id="optionsmenu_hud_player_hud_arc_opacity">
        <translation>Player HUD arc opacity</translation>
    </message>
    <message id="optionsmenu_hud_player_hud_arc_width">
        <translation>Player HUD arc width</translation>
    </message>
    <message id="optionsmenu_hud_player_hud_enabled">
        <translation>Player HUD enabled</translation>
    </message>
    <message id="optionsmenu_hud_player_hud_show_arcs">
        <translation>Player HUD show arcs</translation>
    </message>
    <message id="optionsmenu_hud_player_hud_show_bars">
        <translation>Player HUD show bars</translation>
    </message>
    <message id="optionsmenu_hud_player_show_health">
        <translation>Player show health</translation>
    </message>
    <message id="optionsmenu_hud_player_show_mana">
        <translation>Player show mana</translation>
    </message>
    <message id="optionsmenu_hud_player_show_marks">
        <translation>Player show marks</translation>
    </message>
    <message id="optionsmenu_hud_player_show_name">
        <translation>Player show name</translation>
    </message>
    <message id="optionsmenu_hud_status_bar_enabled">
        <translation>Status bar enabled</translation>
    </message>
    <message id="optionsmenu_hud_status_panel_enabled">
        <translation>Status panel enabled</translation>
    </message>
    <message id="optionsmenu_import_all_options">
        <translation>Import Options</translation>
    </message>
    <message id="optionsmenu_import_all_options_dialog_caption">
        <translation>Import from File</translation>
    </message>
    <message id="optionsmenu_import_all_options_help">
        <translation>Load options, hotkeys and minimap from an archive.</translation>
    </message>
    <message id="optionsmenu_import_all_tooltip">
        <translation>Replaces your options, hotkeys and minimap with those of an exported archive.</translation>
    </message>
    <message id="optionsmenu_import_flash_minimap">
        <translation>Import Browser Client Minimap</translation>
    </message>
    <message id="optionsmenu_import_flash_minimap_caption">
        <translation>Choose the Minimap Export</translation>
    </message>
    <message id="optionsmenu_import_flash_minimap_filter">
        <translation>Minimap exports (*.xml)</translation>
    </message>
    <message id="optionsmenu_import_flash_minimap_help">
        <translation>Take over the explored map of the browser client.</translation>
    </message>
    <message id="optionsmenu_import_standalone_config">
        <translation>Import Older Client Options</translation>
    </message>
    <message id="optionsmenu_import_standalone_config_caption">
        <translation>Choose the Older Client's Configuration</translation>
    </message>
    <message id="optionsmenu_import_standalone_config_filter">
        <translation>Configuration files (*.cfg)</translation>
    </message>
    <message id="optionsmenu_import_standalone_config_help">
        <translation>Take over the hotkeys and options of the older client.</translation>
    </message>
    <message id="optionsmenu_import_standalone_minimap">
        <translation>Import Older Client Minimap</translation>
    </message>
    <message id="optionsmenu_import_standalone_minimap_caption">
        <translation>Choose the Older Client's Map Folder</translation>
    </message>
    <message id="optionsmenu_import_standalone_minimap_help">
        <translation>Take over the explored map of the older client.</translation>
    </message>
    <message id="optionsmenu_individual_hotkeys">
        <translation>Individual Hotkeys</translation>
    </message>
    <message id="optionsmenu_info">
        <translation>Info</translation>
    </message>
    <message id="optionsmenu_info_help">
        <translation>Version and licences of the client.</translation>
    </message>
    <message id="optionsmenu_interface">
        <translation>Interface</translation>
    </message>
    <message id="optionsmenu_interface_animated_mouse_cursor">
        <translation>Animated mouse cursor</translation>
    </message>
    <message id="optionsmenu_interface_big_mouse_cursor">
        <translation>Big mouse cursor</translation>
    </message>
    <message id="optionsmenu_interface_colorize_loot_style">
        <translation>Colorize loot style</translation>
    </message>
    <message id="optionsmenu_interface_highlight_mouse_target">
        <translation>Highlight mouse target</translation>
    </message>
    <message id="optionsmenu_interface_show_cooldown_bar">
        <translation>Show cooldown bar</translation>
    </message>
    <message id="optionsmenu_interface_show_expire_in_containers">
        <translation>Show expire in containers</translation>
    </message>
    <message id="optionsmenu_interface_show_expire_in_inventory">
        <translation>Show expire in inventory</translation>
    </message>
    <message id="optionsmenu_interface_show_expire_when_unused">
        <translation>Show expire when unused</translation>
    </message>
    <message id="optionsmenu_interface_show_link_copy_warning">
        <translation>Show link copy warning</translation>
    </message>
    <message id="optionsmenu_interface_system_cursor">
        <translation>System cursor</translation>
    </message>
    <message id="optionsmenu_keys_for_rotation_no_key_warning">
        <translation>No key is chosen for turning your character. Choose Alt, Ctrl or Shift on the controls page to turn with the arrow keys.</translation>
    </message>
    <message id="optionsmenu_lootscheme_left">
        <translation>Left Click</translation>
    </message>
    <message id="optionsmenu_lootscheme_right">
        <translation>Right Click</translation>
    </message>
    <message id="optionsmenu_lootscheme_shift_right">
        <translation>Shift + Right Click</translation>
    </message>
    <message id="optionsmenu_manual">
        <translation>Manual</translation>
    </message>
    <message id="optionsmenu_manual_help">
        <translation>The game's manual on the web.</translation>
    </message>
    <message id="optionsmenu_misc">
        <translation>Misc.</translation>
    </message>
    <message id="optionsmenu_misc_ask_before_buying_store_products">
        <translation>Ask before buying store products</translation>
    </message>
    <message id="optionsmenu_misc_ask_before_stow_container_content">
        <translation>Ask before stow container content</translation>
    </message>
    <message id="optionsmenu_misc_optimize_connection_stability">
        <translation>Optimize connection stability</translation>
    </message>
    <message id="optionsmenu_misc_quick_login">
        <translation>Quick login</translation>
    </message>
    <message id="optionsmenu_misc_stay_logged_in_by_default">
        <translation>Stay logged in by default</translation>
    </message>
    <message id="optionsmenu_news_dialog_button_help">
        <translation>News, events and the latest changes.</translation>
    </message>
    <message id="optionsmenu_reset_all_options">
        <translation>Reset All Options</translation>
    </message>
    <message id="optionsmenu_reset_all_options_help">
        <translation>Set every option back to its default.</translation>
    </message>
    <message id="optionsmenu_reset_all_options_warning">
        <translation>All options except the hotkeys, tournament and sound options are set back to their defaults.</translation>
    </message>
    <message id="optionsmenu_reset_all_tooltip">
        <translation>Sets the options of every page except the hotkeys, tournament and sound pages back to their defaults.</translation>
    </message>
    <message id="optionsmenu_reset_confirmation">
        <translation>Do you want to go on?</translation>
    </message>
    <message id="optionsmenu_reset_current_page">
        <translation>Reset Page</translation>
    </message>
    <message id="optionsmenu_reset_current_page_caption">
        <translation>Reset Page</translation>
    </message>
    <message id="optionsmenu_reset_current_page_warning">
        <translation>The options of this page are set back to their defaults.</translation>
    </message>
    <message id="optionsmenu_reset_hotkeys_page_warning">
        <translation>The hotkeys shown are set back to their defaults: the %1, %2 or %3 of the current preset and chat mode.</translation>
    </message>
    <message id="optionsmenu_rule_violation">
        <translation>Rule Violation</translation>
    </message>
    <message id="optionsmenu_rule_violation_help">
        <translation>How to report a player who breaks the rules.</translation>
    </message>
    <message id="optionsmenu_screenshots">
        <translation>Screenshots</translation>
    </message>
    <message id="optionsmenu_screenshots_achievement_enabled">
        <translation>Achievement enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_auto_screenshots_enabled">
        <translation>Auto screenshots enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_bestiary_full_enabled">
        <translation>Bestiary full enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_bestiary_partly_enabled">
        <translation>Bestiary partly enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_boss_kill_enabled">
        <translation>Boss kill enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_death_pv_e_enabled">
        <translation>Death PvE enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_death_pv_p_enabled">
        <translation>Death PvP enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_gift_of_life_enabled">
        <translation>Gift of life enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_level_up_enabled">
        <translation>Level up enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_low_hit_points_enabled">
        <translation>Low hit points enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_new_max_damage_enabled">
        <translation>New max damage enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_new_max_healing_enabled">
        <translation>New max healing enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_only_game_window">
        <translation>Only game window</translation>
    </message>
    <message id="optionsmenu_screenshots_open_directory">
        <translation>Open Screenshot Folder</translation>
    </message>
    <message id="optionsmenu_screenshots_player_kill_assist_enabled">
        <translation>Player kill assist enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_player_kill_full_enabled">
        <translation>Player kill full enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_pv_p_attack_enabled">
        <translation>PvP attack enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_reward_chest_enabled">
        <translation>Reward chest enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_skill_up_enabled">
        <translation>Skill up enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_tracked_loot_enabled">
        <translation>Tracked loot enabled</translation>
    </message>
    <message id="optionsmenu_screenshots_use_backlog">
        <translation>Use backlog</translation>
    </message>
    <message id="optionsmenu_show_advanced_options">
        <translation>Show advanced options</translation>
    </message>
    <message id="optionsmenu_sound">
        <translation>Sound</translation>
    </message>
    <message id="optionsmenu_sound_ambience_volume">
        <translation>Ambience volume</translation>
    </message>
    <message id="optionsmenu_sound_anthem_enabled">
        <translation>Anthem enabled</translation>
    </message>
    <message id="optionsmenu_sound_eating_enabled">
        <translation>Eating enabled</translation>
    </message>
    <message id="optionsmenu_sound_events_volume">
        <translation>Events volume</translation>
    </message>
    <message id="optionsmenu_sound_items_volume">
        <translation>Items volume</translation>
    </message>
    <message id="optionsmenu_sound_master_volume">
        <translation>Master volume</translation>
    </message>
    <message id="optionsmenu_sound_move_item_enabled">
        <translation>Move item enabled</translation>
    </message>
    <message id="optionsmenu_sound_music_volume">
        <translation>Music volume</translation>
    </message>
    <message id="optionsmenu_sound_no_sound_device">
        <translation>No sound device is available.</translation>
    </message>
    <message id="optionsmenu_statusbar_enabled">
        <translation>Show Status Bar</translation>
    </message>
    <message id="optionsmenu_statuspanel_enabled">
        <translation>Show Hit Point and Mana Panel</translation>
    </message>
    <message id="optionsmenu_tournament">
        <translation>Tournament</translation>
    </message>
    <message id="optionsmenu_tournament_open_character_tracking_channel_on_login">
        <translation>Open character tracking channel on login</translation>
    </message>
    <message id="optionsmenu_tutor_help">
        <translation>Ask a Tutor</translation>
    </message>
    <message id="optionsmenu_tutor_help_help">
        <translation>Open the help channel, where tutors answer questions.</translation>
    </message>
    <message id="optionsmenu_ui_sounds">
        <translation>Interface Sounds</translation>
    </message>
    <message id="optionsmenu_uisounds_chat_enabled">
        <translation>Chat enabled</translation>
    </message>
    <message id="optionsmenu_uisounds_global_messages_enabled">
        <translation>Global messages enabled</translation>
    </message>
    <message id="optionsmenu_uisounds_guild_messages_enabled">
        <translation>Guild messages enabled</translation>
    </message>
    <message id="optionsmenu_uisounds_npc_messages_enabled">
        <translation>NPC messages enabled</translation>
    </message>
    <message id="optionsmenu_uisounds_party_enabled">
        <translation>Party enabled</translation>
    </message>
    <message id="optionsmenu_uisounds_party_messages_enabled">
        <translation>Party messages enabled</translation>
    </message>
    <message id="optionsmenu_uisounds_private_messages_enabled">
        <translation>Private messages enabled</translation>
    </message>
    <message id="optionsmenu_uisounds_private_messages_without_tab_enabled">
        <translation>Private messages without tab enabled</translation>
    </message>
    <message id="optionsmenu_uisounds_raid_messages_enabled">
        <translation>Raid messages enabled</translation>
    </message>
    <message id="optionsmenu_uisounds_system_messages_enabled">
        <translation>System messages enabled</translation>
    </message>
    <message id="optionsmenu_uisounds_team_finder_messages_enabled">
        <translation>Team finder messages enabled</translation>
    </message>
    <message id="optionsmenu_uisounds_ui_interactions_enabled">
        <translation>UI interactions enabled</translation>
    </message>
    <message id="optionsmenu_uisounds_ui_volume">
        <translation>UI volume</translation>
    </message>
    <message id="optionsmenu_uisounds_vip_enabled">
        <translation>VIP enabled</translation>
    </message>
    <message id="outfit_clipboard_copy_all">
        <translation>Copy All</translation>
    </message>
    <message id="outfit_clipboard_copy_colors">
        <translation>Copy Colours</translation>
    </message>
    <message id="outfit_clipboard_paste">
        <translation>Paste</translation>
    </message>
    <message id="outfit_preset_delete">
        <translation>Delete</translation>
    </message>
    <message id="outfit_preset_new">
        <translation>New</translation>
    </message>
    <message id="outfit_preset_rename">
        <translation>Rename</translation>
    </message>
    <message id="outfit_preset_rename_dialog_caption">
        <translation>Rename Preset</translation>
    </message>
    <message id="outfit_preset_save">
        <translation>Save</translation>
    </message>
    <message id="outfit_selection">
        <translation>Outfits</translation>
    </message>
    <message id="outfitmemorial_caption">
        <translation>Outfit Memorial</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_baseoutfit">
        <translation>Base outfit, %1 gold:</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_fulloutfit">
        <translation>Full outfit, %1 gold:</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_header">
        <translation>The golden outfit and the characters that own it:</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_noowner">
        <translation>  Nobody owns it yet.</translation>
    </message>
    <message id="outfitmemorial_goldenoutfit_oneaddonoutfit">
        <translation>Outfit with one add-on, %1 gold:</translation>
    </message>
    <message id="outfitmemorial_list_entry">
        <translation>  %1</translation>
    </message>
    <message id="outfitmemorial_tab_goldenoutfit">
        <translation>Golden Outfit</translation>
    </message>
    <message id="outfitmemorial_tab_tokenoutfit">
        <translation>Token Outfit</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_baseoutfit">
        <translation>Base outfit, %1 silver and %2 gold tokens:</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_fulloutfit">
        <translation>Full outfit, %1 silver and %2 gold tokens:</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_header">
        <translation>The token outfit and the characters that own it:</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_noowner">
        <translation>  Nobody owns it yet.</translation>
    </message>
    <message id="outfitmemorial_tokenoutfit_oneaddonoutfit">
        <translation>Outfit with one add-on, %1 silver and %2 gold tokens:</translation>
    </message>
    <message id="page_current_and_max">
        <translation>Page %1 of %2</translation>
    </message>
    <message id="paladin">
        <translation>Paladin</translation>
    </message>
    <message id="paladin_promoted">
        <translation>Veteran Paladin</translation>
    </message>
    <message id="passiveability_name_giftoflife">
        <translation>Second Breath</translation>
    </message>
    <message id="password">
        <translation>Password</translation>
    </message>
    <message id="paste_text">
        <translation>Paste</translation>
    </message>
    <message id="perfect_shot_extra_damage_caption">
        <translation>Perfect Shot</translation>
    </message>
    <message id="perfect_shot_range_extra_damage">
        <translation>Range %1</translation>
    </message>
    <message id="platinum_coin">
        <translation>platinum coin</translation>
    </message>
    <message id="player_trade_accept_tooltip">
        <translation>Accept the trade</translation>
    </message>
    <message id="player_trade_cancel_tooltip">
        <translation>Cancel the trade</translation>
    </message>
    <message id="player_trade_caption">
        <translation>Trade</translation>
    </message>
    <message id="player_trade_lenshelp">
        <translation>Shows what you and your trade partner offer. Accept once both offers suit you, or reject the trade.</translation>
    </message>
    <message id="player_trade_lenshelp_caption">
        <translation>Player Trade</translation>
    </message>
    <message id="player_trade_reject">
        <translation>Reject</translation>
    </message>
    <message id="player_trade_reject_tooltip">
        <translation>Reject the trade</translation>
    </message>
    <message id="player_trade_select_player_to_trade">
        <translation>Select a player to trade with.</translation>
    </message>
    <message id="player_trade_wait_for_offer">
        <translation>Waiting for an offer</translation>
    </message>
    <message id="player_trade_wait_for_partner">
        <translation>Waiting for your partner to accept</translation>
    </message>
    <message id="playerstatus_bleeding">
        <translation>You are bleeding.</translation>
    </message>
    <message id="playerstatus_burning">
        <translation>You are burning.</translation>
    </message>
    <message id="playerstatus_cursed">
        <translation>You are cursed.</translation>
    </message>
    <message id="playerstatus_dazzled">
        <translation>You are dazzled.</translation>
    </message>
    <message id="playerstatus_drowning">
        <translation>You are drowning.</translation>
    </message>
    <message id="playerstatus_drunk">
        <translation>You are drunk.</translation>
    </message>
    <message id="playerstatus_electrified">
        <translation>You are electrified.</translation>
    </message>
    <message id="playerstatus_feared">
        <translation>You are feared.</translation>
    </message>
    <message id="playerstatus_fighting">
        <translation>You may not log out during a fight.</translation>
    </message>
    <message id="playerstatus_freezing">
        <translation>You are freezing.</translation>
    </message>
    <message id="playerstatus_guildwar">
        <translation>Your guild is at war.</translation>
    </message>
    <message id="playerstatus_hasted">
        <translation>You are hasted.</translation>
    </message>
    <message id="playerstatus_hex_greater">
        <translation>You are gravely hexed:
%1
%2
%3</translation>
    </message>
    <message id="playerstatus_hex_greater_effect">
        <translation>Your maximum hit points are reduced.</translation>
    </message>
    <message id="playerstatus_hex_intense">
        <translation>You are strongly hexed:
%1
%2</translation>
    </message>
    <message id="playerstatus_hex_intense_effect">
        <translation>Damage you deal is reduced.</translation>
    </message>
    <message id="playerstatus_hex_lesser">
        <translation>You are hexed:
%1</translation>
    </message>
    <message id="playerstatus_hex_lesser_effect">
        <translation>Healing you receive is reduced.</translation>
    </message>
    <message id="playerstatus_hrdamageincrease">
        <translation>You are in a hazard area:
%1
%2
%3</translation>
    </message>
    <message id="playerstatus_hrdamageincrease_effect">
        <translation>Creatures deal %1 percent more damage.</translation>
    </message>
    <message id="playerstatus_hrhpandmanaloss">
        <translation>You are in a hazard area:
%1
%2
%3
%4
%5</translation>
    </message>
    <message id="playerstatus_hrhpandmanaloss_effect">
        <translation>You lose %1 percent of your hit points and %2 percent of your mana.</translation>
    </message>
    <message id="playerstatus_hrmonsterresurrection">
        <translation>You are in a hazard area:
%1
%2
%3
%4</translation>
    </message>
    <message id="playerstatus_hrmonsterresurrection_effect">
        <translation>Fallen creatures may rise again (%1 percent chance).</translation>
    </message>
    <message id="playerstatus_hrmonsterteleport">
        <translation>You are in a hazard area:
%1</translation>
    </message>
    <message id="playerstatus_hrmonsterteleport_effect">
        <translation>Creatures may step to you (%1 percent chance).</translation>
    </message>
    <message id="playerstatus_hrspawnoffurthermonsters">
        <translation>You are in a hazard area:
%1
%2</translation>
    </message>
    <message id="playerstatus_hrspawnoffurthermonsters_effect">
        <translation>More creatures may appear (%1 per fallen creature).</translation>
    </message>
    <message id="playerstatus_hungry">
        <translation>You are hungry.</translation>
    </message>
    <message id="playerstatus_manashield">
        <translation>You are protected by a magic shield.</translation>
    </message>
    <message id="playerstatus_paralysed">
        <translation>You are paralysed.</translation>
    </message>
    <message id="playerstatus_pkflag_aggressor">
        <translation>You are an aggressor.</translation>
    </message>
    <message id="playerstatus_pkflag_attacker">
        <translation>You have attacked another player.</translation>
    </message>
    <message id="playerstatus_pkflag_excessive_playerkiller">
        <translation>You have killed too many players unjustly.</translation>
    </message>
    <message id="playerstatus_pkflag_partymode">
        <translation>You are in a party fight.</translation>
    </message>
    <message id="playerstatus_pkflag_playerkiller">
        <translation>You have killed a player unjustly.</translation>
    </message>
    <message id="playerstatus_pkflag_revenge">
        <translation>A player you may take revenge on is near.</translation>
    </message>
    <message id="playerstatus_poisoned">
        <translation>You are poisoned.</translation>
    </message>
    <message id="playerstatus_pz">
        <translation>You are within a protection zone.</translation>
    </message>
    <message id="playerstatus_pzblock">
        <translation>You may not log out or enter a protection zone.</translation>
    </message>
    <message id="playerstatus_rooted">
        <translation>You are rooted.</translation>
    </message>
    <message id="playerstatus_strengthened">
        <translation>You are strengthened.</translation>
    </message>
    <message id="please_wait">
        <translation>Please wait...</translation>
    </message>
    <message id="premium_all_quests">
        <translation>Take part in every quest.</translation>
    </message>
    <message id="premium_feature_analysers">
        <translation>Use all analysers.</translation>
    </message>
    <message id="premium_feature_areas">
        <translation>Explore every area of the world.</translation>
    </message>
    <message id="premium_feature_arena">
        <translation>Fight in the arena.</translation>
    </message>
    <message id="premium_feature_daily_reward">
        <translation>Get better daily rewards.</translation>
    </message>
    <message id="premium_feature_death_penalty">
        <translation>Lose less when you die.</translation>
    </message>
    <message id="premium_feature_depot">
        <translation>Store more in your depot.</translation>
    </message>
    <message id="premium_feature_house">
        <translation>Rent a house.</translation>
    </message>
    <message id="premium_feature_imbuing">
        <translation>Use powerful imbuements.</translation>
    </message>
    <message id="premium_feature_large_vip_list">
        <translation>Keep a larger VIP list.</translation>
    </message>
    <message id="premium_feature_market">
        <translation>Trade in the market.</translation>
    </message>
    <message id="premium_feature_mounts">
        <translation>Ride mounts.</translation>
    </message>
    <message id="premium_feature_offlinetraining">
        <translation>Train while you are offline.</translation>
    </message>
    <message id="premium_feature_outfits">
        <translation>Wear every outfit.</translation>
    </message>
    <message id="premium_feature_prey_slots">
        <translation>Use more prey slots.</translation>
    </message>
    <message id="premium_feature_private_chat">
        <translation>Open private chat channels.</translation>
    </message>
    <message id="premium_feature_promotion">
        <translation>Get promoted.</translation>
    </message>
    <message id="premium_feature_spells">
        <translation>Learn every spell.</translation>
    </message>
    <message id="premium_feature_travel_by_boat">
        <translation>Travel faster by boat.</translation>
    </message>
    <message id="premium_feature_xp_boost">
        <translation>Buy experience boosts.</translation>
    </message>
    <message id="premium_features_caption">
        <translation>Premium Features</translation>
    </message>
    <message id="premium_guild_management">
        <translation>Lead and manage a guild.</translation>
    </message>
    <message id="premium_loyalty_system">
        <translation>Earn loyalty bonuses.</translation>
    </message>
    <message id="premium_more_charms">
        <translation>Unlock more charms.</translation>
    </message>
    <message id="premium_more_soul_points">
        <translation>Gain more soul points.</translation>
    </message>
    <message id="premium_more_vip_groups">
        <translation>Create more VIP groups.</translation>
    </message>
    <message id="premium_no_login_queue">
        <translation>Skip the login queue.</translation>
    </message>
    <message id="premium_outfit_addons">
        <translation>Wear outfit addons.</translation>
    </message>
    <message id="premium_party_list">
        <translation>Use the party list.</translation>
    </message>
    <message id="premium_powerful_summons">
        <translation>Summon powerful helpers.</translation>
    </message>
    <message id="premium_premium_only_worlds">
        <translation>Play on premium worlds.</translation>
    </message>
    <message id="premium_prey_hunting_task_slots">
        <translation>Use more hunting task slots.</translation>
    </message>
    <message id="premium_refined_quick_loot">
        <translation>Use refined quick loot.</translation>
    </message>
    <message id="premium_regenerate_faster">
        <translation>Regenerate faster.</translation>
    </message>
    <message id="premium_secondary_battle_lists">
        <translation>Use more battle lists.</translation>
    </message>
    <message id="premium_stash">
        <translation>Use the supply stash.</translation>
    </message>
    <message id="premium_time_expires">
        <translation>Your premium time ends in %1 day.</translation>
    </message>
    <message id="premium_time_expires_plural">
        <translation>Your premium time ends in %1 days.</translation>
    </message>
    <message id="premium_tournament">
        <translation>Take part in tournaments.</translation>
    </message>
    <message id="premium_track_more_items">
        <translation>Track more items.</translation>
    </message>
    <message id="premium_track_more_quests">
        <translation>Track more quests.</translation>
    </message>
    <message id="premium_use_skill_wheel">
        <translation>Use the skill wheel.</translation>
    </message>
    <message id="premium_use_team_finder">
        <translation>Use the team finder.</translation>
    </message>
    <message id="preset_selection">
        <translation>Presets</translation>
    </message>
    <message id="pretending_to_be_brakkon_reason_caption">
        <translation>Pretending to be Brakkon staff</translation>
    </message>
    <message id="pretending_to_be_brakkon_statement_example">
        <translation>A statement or text that counts as: pretending to be brakkon staff.</translation>
    </message>
    <message id="previous">
        <translation>Previous</translation>
    </message>
    <message id="previous_page">
        <translation>Previous</translation>
    </message>
    <message id="prey_auto_extend">
        <translation>Automatic extension</translation>
    </message>
    <message id="prey_auto_reroll">
        <translation>Automatic bonus reroll</translation>
    </message>
    <message id="prey_bonus_description_bonus_xp">
        <translation>You gain %1% more experience from this creature.</translation>
    </message>
    <message id="prey_bonus_description_damage_boost">
        <translation>You deal %1% more damage to this creature.</translation>
    </message>
    <message id="prey_bonus_description_damage_reduction">
        <translation>You take %1% less damage from this creature.</translation>
    </message>
    <message id="prey_bonus_description_improved_loot">
        <translation>This creature drops %1% more loot for you.</translation>
    </message>
    <message id="prey_bonus_description_name_none">
        <translation>No bonus yet.</translation>
    </message>
    <message id="prey_bonus_reroll">
        <translation>Bonus reroll:</translation>
    </message>
    <message id="prey_bonus_type_bonus_xp">
        <translation>Bonus Experience</translation>
    </message>
    <message id="prey_bonus_type_damage_boost">
        <translation>Damage Boost</translation>
    </message>
    <message id="prey_bonus_type_damage_reduction">
        <translation>Damage Reduction</translation>
    </message>
    <message id="prey_bonus_type_improved_loot">
        <translation>Improved Loot</translation>
    </message>
    <message id="prey_bonus_type_name_none">
        <translation>No Bonus</translation>
    </message>
    <message id="prey_caption">
        <translation>Prey</translation>
    </message>
    <message id="prey_choose_prey">
        <translation>Choose prey:</translation>
    </message>
    <message id="prey_confirm_enable_auto_prey_extension_description">
        <translation>Do you want to switch on %1? Each time the prey's time runs out, %2 %3 are used to keep it.</translation>
    </message>
    <message id="prey_confirm_list_reroll_caption">
        <translation>Reroll the list</translation>
    </message>
    <message id="prey_confirm_list_reroll_free">
        <translation>Do you want to reroll the list of creatures for free?</translation>
    </message>
    <message id="prey_confirm_list_reroll_normal">
        <translation>Do you want to reroll the list of creatures for %1 gold? You have %2 gold.</translation>
    </message>
    <message id="prey_confirm_list_reroll_not_possible">
        <translation>You have %1 gold, but rerolling the list costs %2 gold.</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard">
        <translation>Do you want to use %1 of your %2 %3?</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard_last">
        <translation>Do you want to use your last %1 %2?</translation>
    </message>
    <message id="prey_confirm_use_prey_wildcard_not_possible">
        <translation>You do not have enough %1.</translation>
    </message>
    <message id="prey_confirm_using_prey_wildcard_caption">
        <translation>Use prey wildcards</translation>
    </message>
    <message id="prey_empty_star">
        <translation>☆</translation>
    </message>
    <message id="prey_filled_star">
        <translation>★</translation>
    </message>
    <message id="prey_get_more_prey_wildcards_tooltip">
        <translation>Get more prey wildcards in the store.</translation>
    </message>
    <message id="prey_hover_prey_view_active">
        <translation>Time left: %1
Bonus: %2 %3
%4
%5</translation>
    </message>
    <message id="prey_hover_time_free_list_reroll_available">
        <translation>A free list reroll is available.</translation>
    </message>
    <message id="prey_hover_time_free_list_reroll_recharge">
        <translation>A free list reroll comes every 20 hours.</translation>
    </message>
    <message id="prey_hover_time_free_list_reroll_wait">
        <translation>Next free list reroll in %1.</translation>
    </message>
    <message id="prey_huntingtask_function">
        <translation>Hunting Tasks</translation>
    </message>
    <message id="prey_inactive">
        <translation>Inactive</translation>
    </message>
    <message id="prey_information_not_available">
        <translation>The prey information is not available yet. Please try again in a moment.</translation>
    </message>
    <message id="prey_list_reroll">
        <translation>List reroll:</translation>
    </message>
    <message id="prey_lock_prey">
        <translation>Lock prey</translation>
    </message>
    <message id="prey_list_reroll_is_free">
        <translation>Free list reroll available</translation>
    </message>
    <message id="prey_list_reroll_is_free_short">
        <translation>Free</translation>
    </message>
    <message id="prey_locked">
        <translation>Locked</translation>
    </message>
    <message id="prey_need_to_reach_main_caption">
        <translation>Prey not available</translation>
    </message>
    <message id="prey_need_to_reach_main_text">
        <translation>You can use the prey system once you have reached the main land.</translation>
    </message>
    <message id="prey_preyview_function">
        <translation>Prey Creatures</translation>
    </message>
    <message id="prey_race_hunting_task_running">
        <translation>%1 (hunting task)</translation>
    </message>
    <message id="prey_select_prey">
        <translation>Select</translation>
    </message>
    <message id="prey_unlock_permanently">
        <translation>Unlock permanently</translation>
    </message>
    <message id="prey_unlock_temporarily">
        <translation>Unlock with premium</translation>
    </message>
    <message id="prey_widget_tooltip_click_widget">
        <translation>Click to open the prey dialog.</translation>
    </message>
    <message id="prey_widget_tooltip_inactive">
        <translation>This prey slot is not active. Click to open the prey dialog.</translation>
    </message>
    <message id="preyhuntingtask_bonus_text">
        <translation>Reward: %1 hunting task points</translation>
    </message>
    <message id="preyhuntingtask_confirm_cancel_task">
        <translation>Cancelling the hunting task for %3 costs %1 gold. You have %2 gold. Do you want to cancel it?</translation>
    </message>
    <message id="preyhuntingtask_confirm_cancel_task_caption">
        <translation>Cancel the hunting task</translation>
    </message>
    <message id="preyhuntingtask_confirm_start_task">
        <translation>Do you want to start the hunting task for %1?</translation>
    </message>
    <message id="preyhuntingtask_confirm_start_task_caption">
        <translation>Start the hunting task</translation>
    </message>
    <message id="preyhuntingtask_confirm_using_prey_wildcard_caption">
        <translation>Use prey wildcards</translation>
    </message>
    <message id="preyhuntingtask_exhausted_caption">
        <translation>Exhausted</translation>
    </message>
    <message id="preyhuntingtask_selected">
        <translation>%1 (active prey)</translation>
    </message>
    <message id="preyhuntingtask_hover_amount_hint">
        <translation>Kills: %1, or %2 for the big hunt</translation>
    </message>
    <message id="preyhuntingtask_hover_cancel_task">
        <translation>Cancel the running task.</translation>
    </message>
    <message id="preyhuntingtask_hover_confirm_selection">
        <translation>Start a hunting task for the selected creature.</translation>
    </message>
    <message id="preyhuntingtask_hover_finish_task">
        <translation>Claim the reward of the finished task.</translation>
    </message>
    <message id="preyhuntingtask_hover_list_reroll">
        <translation>Reroll the list of creatures.</translation>
    </message>
    <message id="preyhuntingtask_hover_reward_reroll">
        <translation>Reroll the reward's rating.</translation>
    </message>
    <message id="preyhuntingtask_hover_select_all">
        <translation>Choose from all creatures.</translation>
    </message>
    <message id="preyhuntingtask_hover_selected">
        <translation>This creature is one of your active prey.</translation>
    </message>
    <message id="preyhuntingtask_hover_unlock_slot_permanently">
        <translation>Unlock permanently</translation>
    </message>
    <message id="preyhuntingtask_hover_unlock_slot_temporarily">
        <translation>Unlock with premium</translation>
    </message>
    <message id="preyhuntingtask_hunt_amount_caption">
        <translation>%1 / %2</translation>
    </message>
    <message id="preyhuntingtask_hunting_caption">
        <translation>Hunting</translation>
    </message>
    <message id="preyhuntingtask_hunting_completed_caption">
        <translation>Hunt completed</translation>
    </message>
    <message id="preyhuntingtask_select_your_hunt">
        <translation>Select your hunt</translation>
    </message>
    <message id="preyhuntingtask_widget_tooltip_click_widget">
        <translation>Click to open the hunting tasks.</translation>
    </message>
    <message id="preyhuntingtask_widget_tooltip_exhausted">
        <translation>This hunting task slot is exhausted. Reroll its list to hunt again.</translation>
    </message>
    <message id="preyhuntingtask_widget_tooltip_inactive">
        <translation>No hunting task is running. Click to choose one.</translation>
    </message>
    <message id="preywidget_lenshelp">
        <translation>Shows your prey creatures and hunting tasks. Click a row to open the prey dialog.</translation>
    </message>
    <message id="preywidget_lenshelp_caption">
        <translation>Prey</translation>
    </message>
    <message id="progress_base_xp_gain">
        <translation>Base XP Gain:</translation>
    </message>
    <message id="progress_base_xp_per_hour_current">
        <translation>Current base experience per hour: %1</translation>
    </message>
    <message id="progress_base_xp_per_hour_short">
        <translation>Base XP/h:</translation>
    </message>
    <message id="progress_caption">
        <translation>Progress Analyser</translation>
    </message>
    <message id="progress_gaugetarget_caption">
        <translation>Gauge Target</translation>
    </message>
    <message id="progress_gaugetarget_description">
        <translation>Enter the experience per hour you aim for:</translation>
    </message>
    <message id="progress_lenshelp">
        <translation>Shows the experience you gained since the last reset, your experience per hour and the time it takes to reach the next level at this rate. Premium players can also show a gauge of the rate against a target and a graph of the last hour.</translation>
    </message>
    <message id="progress_lenshelp_caption">
        <translation>Progress</translation>
    </message>
    <message id="progress_options_tooltip">
        <translation>Options</translation>
    </message>
    <message id="progress_percent_to_next_level">
        <translation>You have %1 percent to go to the next level.</translation>
    </message>
    <message id="progress_reset">
        <translation>Reset Data</translation>
    </message>
    <message id="progress_set_gauge_target">
        <translation>Set Gauge Target</translation>
    </message>
    <message id="progress_show_base_xp">
        <translation>Show Base Experience</translation>
    </message>
    <message id="progress_show_gauge">
        <translation>Show Gauge</translation>
    </message>
    <message id="progress_show_graph">
        <translation>Show Graph</translation>
    </message>
    <message id="progress_time_to_next_level">
        <translation>Next Level:</translation>
    </message>
    <message id="progress_xp_gain">
        <translation>XP Gain:</translation>
    </message>
    <message id="progress_xp_graph_x">
        <translation>Last Hour</translation>
    </message>
    <message id="progress_xp_graph_y">
        <translation>XP/h</translation>
    </message>
    <message id="progress_xp_needed_for_next_level">
        <translation>Experience needed for the next level: %1</translation>
    </message>
    <message id="progress_xp_per_hour_current">
        <translation>Current experience per hour: %1</translation>
    </message>
    <message id="progress_xp_per_hour_short">
        <translation>XP/h:</translation>
    </message>
    <message id="progress_xp_per_hour_target">
        <translation>Target: %1 XP/h</translation>
    </message>
    <message id="quarn_service_agreement_reason_caption">
        <translation>Breaking the Quarn service agreement</translation>
    </message>
    <message id="quarn_service_agreement_statement_example">
        <translation>A statement or text that counts as: breaking the quarn service agreement.</translation>
    </message>
    <message id="quest_line_caption">
        <translation>Quest Line</translation>
    </message>
    <message id="quest_line_completed">
        <translation>%1 (completed)</translation>
    </message>
    <message id="quest_log_caption">
        <translation>Quest Log</translation>
    </message>
    <message id="quest_log_open_quest_tracker">
        <translation>Open Quest Tracker</translation>
    </message>
    <message id="quest_tracker_caption">
        <translation>Quest Tracker</translation>
    </message>
    <message id="quest_tracker_options_tooltip">
        <translation>Options of the quest tracker</translation>
    </message>
    <message id="quest_tracker_remove_all">
        <translation>Stop tracking all quests</translation>
    </message>
    <message id="quest_tracker_remove_tracked">
        <translation>Stop tracking this quest</translation>
    </message>
    <message id="quest_tracker_show_in_quest_tracker">
        <translation>Show in quest tracker</translation>
    </message>
    <message id="quest_tracker_track_new">
        <translation>Track a new quest</translation>
    </message>
    <message id="quest_tracker_widget_lenshelp">
        <translation>Lists the quests you track with their current step. Right-click a quest to stop tracking it.</translation>
    </message>
    <message id="quest_tracker_widget_lenshelp_caption">
        <translation>Quest Tracker</translation>
    </message>
    <message id="quickloot_categories_tooltip_caption">
        <translation>Loot container for:&lt;br&gt;</translation>
    </message>
    <message id="quit">
        <translation>Quit</translation>
    </message>
    <message id="quit_game_end_tutorial_warning">
        <translation>Do you want to end the tutorial and quit?</translation>
    </message>
    <message id="quit_game_exit_button">
        <translation>Exit</translation>
    </message>
    <message id="quit_game_logout_button">
        <translation>Log Out</translation>
    </message>
    <message id="quit_game_logout_warning">
        <translation>Do you want to log out or quit the game?</translation>
    </message>
    <message id="racist_name_example">
        <translation>A name that counts as: racist.</translation>
    </message>
    <message id="racist_reason_caption">
        <translation>Racist</translation>
    </message>
    <message id="racist_statement_example">
        <translation>A statement or text that counts as: racist.</translation>
    </message>
    <message id="random_mount_caption">
        <translation>Random Mount</translation>
    </message>
    <message id="reason_caption">
        <translation>Reason:</translation>
    </message>
    <message id="recently_traded_text">
        <translation>The character %1 was traded recently. Be careful when trading with this character.</translation>
    </message>
    <message id="recently_traded_titel">
        <translation>Recently Traded</translation>
    </message>
    <message id="recover_account">
        <translation>Forgot e-mail or password?</translation>
    </message>
    <message id="religious_political_name_example">
        <translation>A name that counts as: religious or political.</translation>
    </message>
    <message id="religious_political_reason_caption">
        <translation>Religious or political</translation>
    </message>
    <message id="religious_political_statement_example">
        <translation>A statement or text that counts as: religious or political.</translation>
    </message>
    <message id="remember_email">
        <translation>Remember e-mail address</translation>
    </message>
    <message id="remember_email_help">
        <translation>The e-mail address will be stored on this computer.</translation>
    </message>
    <message id="rename_hokey_preset_caption">
        <translation>Rename Hotkey Preset</translation>
    </message>
    <message id="rename_hokey_preset_text">
        <translation>New name of the preset:</translation>
    </message>
    <message id="renderer_anglev1">
        <translation>ANGLE (version 1)</translation>
    </message>
    <message id="renderer_anglev2">
        <translation>ANGLE (version 2)</translation>
    </message>
    <message id="renderer_auto">
        <translation>Automatic</translation>
    </message>
    <message id="renderer_opengl">
        <translation>OpenGL</translation>
    </message>
    <message id="renderer_opengl_emulator">
        <translation>OpenGL Emulator</translation>
    </message>
    <message id="renderer_software">
        <translation>Software</translation>
    </message>
    <message id="report_violation_caption">
        <translation>Report %1</translation>
    </message>
    <message id="report_violation_type_bot">
        <translation>Bot</translation>
    </message>
    <message id="report_violation_type_statement">
        <translation>Statement</translation>
    </message>
    <message id="report_violation_type_text">
        <translation>Text</translation>
    </message>
    <message id="request_hireling_name_change_caption">
        <translation>Rename Hireling</translation>
    </message>
    <message id="request_hireling_name_change_text">
        <translation>Enter a new name for your hireling:</translation>
    </message>
    <message id="request_two_factor_email_code_caption">
        <translation>E-mail Code</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_already_requested_recently">
        <translation>A code was sent a short while ago. Please check your e-mail.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_fail">
        <translation>The code could not be sent. Please try again later.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_success">
        <translation>A new code has been sent to your e-mail address.</translation>
    </message>
    <message id="request_two_factor_email_code_new_request_reply_too_many_requests">
        <translation>Too many codes were requested. Please try again later.</translation>
    </message>
    <message id="request_two_factor_email_code_request_new_code_button_text">
        <translation>Send New Code</translation>
    </message>
    <message id="request_two_factor_email_code_request_new_code_button_tooltip">
        <translation>Send a new code to your e-mail address</translation>
    </message>
    <message id="request_two_factor_email_code_text">
        <translation>Enter the code we sent to your e-mail address.</translation>
    </message>
    <message id="request_two_factor_token_caption">
        <translation>Authenticator Code</translation>
    </message>
    <message id="request_two_factor_token_text">
        <translation>Enter the code from your authenticator app.</translation>
    </message>
    <message id="rest_exp_counter">
        <translation>Reset Experience Counter</translation>
    </message>
    <message id="restart">
        <translation>Restart</translation>
    </message>
    <message id="returner_reward_notification_caption">
        <translation>Welcome Back</translation>
    </message>
    <message id="returner_reward_notification_text">
        <translation>Welcome back! A reward is waiting for you.</translation>
    </message>
    <message id="right">
        <translation>Right</translation>
    </message>
    <message id="right_click_for_more_options_tooltip">
        <translation>Right click for more options</translation>
    </message>
    <message id="right_third_party_reason_caption">
        <translation>Infringing the rights of a third party</translation>
    </message>
    <message id="right_third_party_statement_example">
        <translation>A statement or text that counts as: infringing the rights of a third party.</translation>
    </message>
    <message id="ruse_caption">
        <translation>Ruse</translation>
    </message>
    <message id="ruse_tooltip">
        <translation>You have a %1% chance to dodge an attack.</translation>
    </message>
    <message id="screenshot_saved">
        <translation>Screenshot of "%1" saved to %2.</translation>
    </message>
    <message id="select_all_text">
        <translation>Select All</translation>
    </message>
    <message id="select_outfit_caption">
        <translation>Select Outfit</translation>
    </message>
    <message id="selectamount_move">
        <translation>move</translation>
    </message>
    <message id="selectamount_move_caption">
        <translation>Move Objects</translation>
    </message>
    <message id="selectamount_retrieve">
        <translation>retrieve</translation>
    </message>
    <message id="selectamount_retrieve_caption">
        <translation>Retrieve Objects</translation>
    </message>
    <message id="selectamount_set_desired_number">
        <translation>Set the number of objects you want to %1:</translation>
    </message>
    <message id="selectamount_stow">
        <translation>stow</translation>
    </message>
    <message id="selectamount_stow_caption">
        <translation>Stow Objects</translation>
    </message>
    <message id="select_reason">
        <translation>Please select a reason.</translation>
    </message>
    <message id="select_violated_rule">
        <translation>Select the violated rule</translation>
    </message>
    <message id="sell">
        <translation>Sell</translation>
    </message>
    <message id="send">
        <translation>Send</translation>
    </message>
    <message id="sexually_related_name_example">
        <translation>A name that counts as: sexually related.</translation>
    </message>
    <message id="sexually_related_reason_caption">
        <translation>Sexually related</translation>
    </message>
    <message id="sexually_related_statement_example">
        <translation>A statement or text that counts as: sexually related.</translation>
    </message>
    <message id="shielding">
        <translation>Shielding</translation>
    </message>
    <message id="show">
        <translation>Show</translation>
    </message>
    <message id="show_all_skill_bars">
        <translation>Show All Skill Bars</translation>
    </message>
    <message id="show_floor_caption">
        <translation>Show Floor</translation>
    </message>
    <message id="show_outfit_caption">
        <translation>Show Outfit</translation>
    </message>
    <message id="show_socket_caption">
        <translation>Show Socket</translation>
    </message>
    <message id="show_summon_caption">
        <translation>Show Summon</translation>
    </message>
    <message id="show_premium_features_tooltip">
        <translation>Show Premium Features</translation>
    </message>
    <message id="skill_amount">
        <translation>Amount</translation>
    </message>
    <message id="skill_chance">
        <translation>Chance</translation>
    </message>
    <message id="skill_progress_tooltip">
        <translation>%1 percent left to the next point</translation>
    </message>
    <message id="skills_caption">
        <translation>Skills</translation>
    </message>
    <message id="skills_configure_tooltip">
        <translation>Choose the progress bars to show</translation>
    </message>
    <message id="skills_lensehelp">
        <translation>Your character's level, experience, points and skills. Hover a value for details; the configure button chooses which progress bars show.</translation>
    </message>
    <message id="skull_time_left">
        <translation>It lasts %1 more day.</translation>
    </message>
    <message id="skull_time_left_plural">
        <translation>It lasts %1 more days.</translation>
    </message>
    <message id="sorcerer">
        <translation>Sorcerer</translation>
    </message>
    <message id="sorcerer_promoted">
        <translation>Veteran Sorcerer</translation>
    </message>
    <message id="sorry_not_possible">
        <translation>Sorry, not possible.</translation>
    </message>
    <message id="soul_points">
        <translation>Soul Points</translation>
    </message>
    <message id="special_magic_skillboost_caption">
        <translation>Magic level boosts of single elements:</translation>
    </message>
    <message id="special_magic_skillboost_element">
        <translation>%1: %2%3</translation>
    </message>
    <message id="speech_bubble_volume_cast">
        <translation>%1 casts:</translation>
    </message>
    <message id="speech_bubble_volume_say">
        <translation>%1 says:</translation>
    </message>
    <message id="speech_bubble_volume_whisper">
        <translation>%1 whispers:</translation>
    </message>
    <message id="speech_bubble_volume_yell">
        <translation>%1 yells:</translation>
    </message>
    <message id="speech_npc_header">
        <translation>%1 says:</translation>
    </message>
    <message id="speech_volume_vip_has_logged_in">
        <translation>%1 has logged in.</translation>
    </message>
    <message id="speed">
        <translation>Speed</translation>
    </message>
    <message id="spell_attack">
        <translation>Attack</translation>
    </message>
    <message id="spell_healing">
        <translation>Healing</translation>
    </message>
    <message id="spell_name_adana_ani">
        <translation>Rune of Stillness</translation>
    </message>
    <message id="spell_name_adana_mort">
        <translation>Rune of Risen Bones</translation>
    </message>
    <message id="spell_name_adana_pox">
        <translation>Rune of Purging</translation>
    </message>
    <message id="spell_name_adeta_sio">
        <translation>Rune of Persuasion</translation>
    </message>
    <message id="spell_name_adevo_grav_flam">
        <translation>Rune of the Flame Patch</translation>
    </message>
    <message id="spell_name_adevo_grav_pox">
        <translation>Rune of the Venom Patch</translation>
    </message>
    <message id="spell_name_adevo_grav_tera">
        <translation>Rune of the Warding Wall</translation>
    </message>
    <message id="spell_name_adevo_grav_vis">
        <translation>Rune of the Spark Patch</translation>
    </message>
    <message id="spell_name_adevo_grav_vita">
        <translation>Rune of the Thicket</translation>
    </message>
    <message id="spell_name_adevo_ina">
        <translation>Rune of Disguise</translation>
    </message>
    <message id="spell_name_adevo_mas_flam">
        <translation>Rune of Burning Ground</translation>
    </message>
    <message id="spell_name_adevo_mas_grav_flam">
        <translation>Rune of the Flame Barrier</translation>
    </message>
    <message id="spell_name_adevo_mas_grav_pox">
        <translation>Rune of the Venom Barrier</translation>
    </message>
    <message id="spell_name_adevo_mas_grav_vis">
        <translation>Rune of the Spark Barrier</translation>
    </message>
    <message id="spell_name_adevo_mas_hur">
        <translation>Rune of the Blast</translation>
    </message>
    <message id="spell_name_adevo_mas_pox">
        <translation>Rune of Poisoned Ground</translation>
    </message>
    <message id="spell_name_adevo_mas_vis">
        <translation>Rune of Crackling Ground</translation>
    </message>
    <message id="spell_name_adevo_res_flam">
        <translation>Rune of the Smouldering Spirit</translation>
    </message>
    <message id="spell_name_adito_grav">
        <translation>Rune of Clearing</translation>
    </message>
    <message id="spell_name_adito_tera">
        <translation>Rune of Crumbling</translation>
    </message>
    <message id="spell_name_adori_dis_min_vis">
        <translation>Novice Rune of the Spark</translation>
    </message>
    <message id="spell_name_adori_flam">
        <translation>Rune of the Ember</translation>
    </message>
    <message id="spell_name_adori_frigo">
        <translation>Rune of the Frost Shard</translation>
    </message>
    <message id="spell_name_adori_gran_mort">
        <translation>Rune of the Last Breath</translation>
    </message>
    <message id="spell_name_adori_mas_flam">
        <translation>Rune of the Blaze</translation>
    </message>
    <message id="spell_name_adori_mas_frigo">
        <translation>Rune of the Snowslide</translation>
    </message>
    <message id="spell_name_adori_mas_tera">
        <translation>Rune of the Rockfall</translation>
    </message>
    <message id="spell_name_adori_mas_vis">
        <translation>Rune of the Thunderhead</translation>
    </message>
    <message id="spell_name_adori_min_vis">
        <translation>Rune of the Spark</translation>
    </message>
    <message id="spell_name_adori_san">
        <translation>Rune of the Sacred Bolt</translation>
    </message>
    <message id="spell_name_adori_tera">
        <translation>Rune of the Stone Spike</translation>
    </message>
    <message id="spell_name_adori_vis">
        <translation>Rune of the Bolt</translation>
    </message>
    <message id="spell_name_adura_gran">
        <translation>Rune of Mending</translation>
    </message>
    <message id="spell_name_adura_vita">
        <translation>Rune of the Wellspring</translation>
    </message>
    <message id="spell_name_exana_amp_res">
        <translation>Blinding Radiance</translation>
    </message>
    <message id="spell_name_exana_flam">
        <translation>Quench Flames</translation>
    </message>
    <message id="spell_name_exana_ina">
        <translation>Unveil</translation>
    </message>
    <message id="spell_name_exana_kor">
        <translation>Staunch Bleeding</translation>
    </message>
    <message id="spell_name_exana_mort">
        <translation>Lift Blight</translation>
    </message>
    <message id="spell_name_exana_pox">
        <translation>Purge Venom</translation>
    </message>
    <message id="spell_name_exana_vis">
        <translation>Ground the Charge</translation>
    </message>
    <message id="spell_name_exana_vita">
        <translation>Break Ward</translation>
    </message>
    <message id="spell_name_exani_hur">
        <translation>Drifting Step</translation>
    </message>
    <message id="spell_name_exani_tera">
        <translation>Skyward Tether</translation>
    </message>
    <message id="spell_name_exeta_amp_res">
        <translation>Provoking Roar</translation>
    </message>
    <message id="spell_name_exeta_con">
        <translation>Spear Blessing</translation>
    </message>
    <message id="spell_name_exeta_res">
        <translation>Bellow of Defiance</translation>
    </message>
    <message id="spell_name_exevo_con">
        <translation>Fletch Arrows</translation>
    </message>
    <message id="spell_name_exevo_con_flam">
        <translation>Fletch Blazing Arrows</translation>
    </message>
    <message id="spell_name_exevo_dis_flam_hur">
        <translation>Novice Searing Gust</translation>
    </message>
    <message id="spell_name_exevo_flam_hur">
        <translation>Searing Gust</translation>
    </message>
    <message id="spell_name_exevo_frigo_hur">
        <translation>Chill Gust</translation>
    </message>
    <message id="spell_name_exevo_gran_flam_hur">
        <translation>Great Searing Gust</translation>
    </message>
    <message id="spell_name_exevo_gran_frigo_hur">
        <translation>Glacier Gust</translation>
    </message>
    <message id="spell_name_exevo_gran_mas_flam">
        <translation>Cinderfall</translation>
    </message>
    <message id="spell_name_exevo_gran_mas_frigo">
        <translation>Endless Frost</translation>
    </message>
    <message id="spell_name_exevo_gran_mas_tera">
        <translation>Rootquake</translation>
    </message>
    <message id="spell_name_exevo_gran_mas_vis">
        <translation>Tempest Crown</translation>
    </message>
    <message id="spell_name_exevo_gran_mort">
        <translation>Grave Pact</translation>
    </message>
    <message id="spell_name_exevo_gran_vis_lux">
        <translation>Storm Lance</translation>
    </message>
    <message id="spell_name_exevo_infir_con">
        <translation>Fletch a Few Arrows</translation>
    </message>
    <message id="spell_name_exevo_infir_flam_hur">
        <translation>Minor Searing Gust</translation>
    </message>
    <message id="spell_name_exevo_infir_frigo_hur">
        <translation>Minor Chill Gust</translation>
    </message>
    <message id="spell_name_exevo_mas_san">
        <translation>Sacred Ring</translation>
    </message>
    <message id="spell_name_exevo_max_mort">
        <translation>Shadow Lance</translation>
    </message>
    <message id="spell_name_exevo_pan">
        <translation>Hearth Bread</translation>
    </message>
    <message id="spell_name_exevo_tempo_mas_san">
        <translation>Hallowed Ground</translation>
    </message>
    <message id="spell_name_exevo_tera_hur">
        <translation>Rolling Earth</translation>
    </message>
    <message id="spell_name_exevo_ulus_frigo">
        <translation>Frost Bloom</translation>
    </message>
    <message id="spell_name_exevo_ulus_tera">
        <translation>Bloom of Thorns</translation>
    </message>
    <message id="spell_name_exevo_vis_hur">
        <translation>Crackling Gust</translation>
    </message>
    <message id="spell_name_exevo_vis_lux">
        <translation>Spark Lance</translation>
    </message>
    <message id="spell_name_exiva">
        <translation>Trace Seeker</translation>
    </message>
    <message id="spell_name_exiva_moe_res">
        <translation>Sense the Fiend</translation>
    </message>
    <message id="spell_name_exori">
        <translation>Whirling Fury</translation>
    </message>
    <message id="spell_name_exori_amp_kor">
        <translation>Headsman's Throw</translation>
    </message>
    <message id="spell_name_exori_amp_vis">
        <translation>Arcing Bolt</translation>
    </message>
    <message id="spell_name_exori_con">
        <translation>Phantom Spear</translation>
    </message>
    <message id="spell_name_exori_flam">
        <translation>Ember Strike</translation>
    </message>
    <message id="spell_name_exori_frigo">
        <translation>Rime Strike</translation>
    </message>
    <message id="spell_name_exori_gran">
        <translation>Raging Whirl</translation>
    </message>
    <message id="spell_name_exori_gran_con">
        <translation>Great Phantom Spear</translation>
    </message>
    <message id="spell_name_exori_gran_flam">
        <translation>Blazing Strike</translation>
    </message>
    <message id="spell_name_exori_gran_frigo">
        <translation>Hailstone Strike</translation>
    </message>
    <message id="spell_name_exori_gran_ico">
        <translation>Shattering Blow</translation>
    </message>
    <message id="spell_name_exori_gran_tera">
        <translation>Boulder Strike</translation>
    </message>
    <message id="spell_name_exori_gran_vis">
        <translation>Crackling Strike</translation>
    </message>
    <message id="spell_name_exori_hur">
        <translation>Hurled Blade</translation>
    </message>
    <message id="spell_name_exori_ico">
        <translation>Heavy Blow</translation>
    </message>
    <message id="spell_name_exori_infir_tera">
        <translation>Minor Stone Strike</translation>
    </message>
    <message id="spell_name_exori_infir_vis">
        <translation>Minor Spark Strike</translation>
    </message>
    <message id="spell_name_exori_kor">
        <translation>Drain Vigour</translation>
    </message>
    <message id="spell_name_exori_mas">
        <translation>Tremor Stomp</translation>
    </message>
    <message id="spell_name_exori_max_flam">
        <translation>Sunfire Strike</translation>
    </message>
    <message id="spell_name_exori_max_frigo">
        <translation>Deep Winter Strike</translation>
    </message>
    <message id="spell_name_exori_max_tera">
        <translation>Mountainfall Strike</translation>
    </message>
    <message id="spell_name_exori_max_vis">
        <translation>Stormheart Strike</translation>
    </message>
    <message id="spell_name_exori_min">
        <translation>Crescent Sweep</translation>
    </message>
    <message id="spell_name_exori_min_flam">
        <translation>Minor Ember Strike</translation>
    </message>
    <message id="spell_name_exori_moe">
        <translation>Lay Bare</translation>
    </message>
    <message id="spell_name_exori_moe_ico">
        <translation>Force Strike</translation>
    </message>
    <message id="spell_name_exori_mort">
        <translation>Touch of Decay</translation>
    </message>
    <message id="spell_name_exori_san">
        <translation>Sacred Dart</translation>
    </message>
    <message id="spell_name_exori_tera">
        <translation>Stone Strike</translation>
    </message>
    <message id="spell_name_exori_vis">
        <translation>Spark Strike</translation>
    </message>
    <message id="spell_name_exura">
        <translation>Mending Breath</translation>
    </message>
    <message id="spell_name_exura_dis">
        <translation>Novice Mending</translation>
    </message>
    <message id="spell_name_exura_gran">
        <translation>Deep Mending</translation>
    </message>
    <message id="spell_name_exura_gran_ico">
        <translation>Battlefield Recovery</translation>
    </message>
    <message id="spell_name_exura_gran_mas_res">
        <translation>Circle of Mending</translation>
    </message>
    <message id="spell_name_exura_gran_san">
        <translation>Radiant Mending</translation>
    </message>
    <message id="spell_name_exura_gran_sio">
        <translation>Great Ally Mending</translation>
    </message>
    <message id="spell_name_exura_ico">
        <translation>Bind Wounds</translation>
    </message>
    <message id="spell_name_exura_infir">
        <translation>Minor Mending</translation>
    </message>
    <message id="spell_name_exura_infir_ico">
        <translation>Minor Bind Wounds</translation>
    </message>
    <message id="spell_name_exura_max_vita">
        <translation>Verdant Renewal</translation>
    </message>
    <message id="spell_name_exura_med_ico">
        <translation>Field Dressing</translation>
    </message>
    <message id="spell_name_exura_san">
        <translation>Sacred Mending</translation>
    </message>
    <message id="spell_name_exura_sio">
        <translation>Mend Ally</translation>
    </message>
    <message id="spell_name_exura_vita">
        <translation>Wellspring of Life</translation>
    </message>
    <message id="spell_name_utamo_mas_sio">
        <translation>Sheltering Circle</translation>
    </message>
    <message id="spell_name_utamo_tempo">
        <translation>Iron Stance</translation>
    </message>
    <message id="spell_name_utamo_tempo_san">
        <translation>Light Footing</translation>
    </message>
    <message id="spell_name_utamo_vita">
        <translation>Mana Ward</translation>
    </message>
    <message id="spell_name_utana_vid">
        <translation>Fading Veil</translation>
    </message>
    <message id="spell_name_utani_gran_hur">
        <translation>Gale Stride</translation>
    </message>
    <message id="spell_name_utani_hur">
        <translation>Swift Stride</translation>
    </message>
    <message id="spell_name_utani_tempo_hur">
        <translation>Headlong Rush</translation>
    </message>
    <message id="spell_name_uteta_res_dru">
        <translation>Form of the Wild Warden</translation>
    </message>
    <message id="spell_name_uteta_res_eq">
        <translation>Form of the Iron Guardian</translation>
    </message>
    <message id="spell_name_uteta_res_sac">
        <translation>Form of the Radiant Archer</translation>
    </message>
    <message id="spell_name_uteta_res_ven">
        <translation>Form of the Storm Sage</translation>
    </message>
    <message id="spell_name_utevo_gran_lux">
        <translation>Bright Glimmer</translation>
    </message>
    <message id="spell_name_utevo_gran_res_dru">
        <translation>Call the Grove Spirit</translation>
    </message>
    <message id="spell_name_utevo_gran_res_eq">
        <translation>Call the Blade Spirit</translation>
    </message>
    <message id="spell_name_utevo_gran_res_sac">
        <translation>Call the Bow Spirit</translation>
    </message>
    <message id="spell_name_utevo_gran_res_ven">
        <translation>Call the Ember Spirit</translation>
    </message>
    <message id="spell_name_utevo_grav_san">
        <translation>Hallowed Shell</translation>
    </message>
    <message id="spell_name_utevo_lux">
        <translation>Glimmer</translation>
    </message>
    <message id="spell_name_utevo_res">
        <translation>Call Companion</translation>
    </message>
    <message id="spell_name_utevo_res_ina">
        <translation>Borrowed Shape</translation>
    </message>
    <message id="spell_name_utevo_vis_lux">
        <translation>Radiant Glimmer</translation>
    </message>
    <message id="spell_name_utito_mas_sio">
        <translation>Rallying Shout</translation>
    </message>
    <message id="spell_name_utito_tempo">
        <translation>Battle Frenzy</translation>
    </message>
    <message id="spell_name_utito_tempo_san">
        <translation>Steady Aim</translation>
    </message>
    <message id="spell_name_utori_flam">
        <translation>Kindle</translation>
    </message>
    <message id="spell_name_utori_kor">
        <translation>Open Wound</translation>
    </message>
    <message id="spell_name_utori_mas_sio">
        <translation>Arcane Circle</translation>
    </message>
    <message id="spell_name_utori_mort">
        <translation>Blight</translation>
    </message>
    <message id="spell_name_utori_pox">
        <translation>Venom Bite</translation>
    </message>
    <message id="spell_name_utori_san">
        <translation>Searing Light</translation>
    </message>
    <message id="spell_name_utori_vis">
        <translation>Static Shock</translation>
    </message>
    <message id="spell_name_utura">
        <translation>Slow Renewal</translation>
    </message>
    <message id="spell_name_utura_gran">
        <translation>Steady Renewal</translation>
    </message>
    <message id="spell_name_utura_mas_sio">
        <translation>Renewing Circle</translation>
    </message>
    <message id="spell_support">
        <translation>Support</translation>
    </message>
    <message id="spellcooldown_individual_spell">
        <translation>%1 (cooldown: %2 seconds)</translation>
    </message>
    <message id="spellcooldown_spell_bursts_of_nature">
        <translation>Bursts of Nature</translation>
    </message>
    <message id="spellcooldown_spell_conjure">
        <translation>Conjure</translation>
    </message>
    <message id="spellcooldown_spell_crippling">
        <translation>Crippling</translation>
    </message>
    <message id="spellcooldown_spell_focus">
        <translation>Focus</translation>
    </message>
    <message id="spellcooldown_spell_great_beams">
        <translation>Great Beams</translation>
    </message>
    <message id="spellcooldown_spell_special">
        <translation>Special</translation>
    </message>
    <message id="spellcooldown_spell_ultimate_strikes">
        <translation>Ultimate Strikes</translation>
    </message>
    <message id="spelllist_all_spell_groups">
        <translation>All Spell Groups</translation>
    </message>
    <message id="spelllist_all_vocations">
        <translation>All Vocations</translation>
    </message>
    <message id="spelllist_caption">
        <translation>Spell List</translation>
    </message>
    <message id="spelllist_free_account">
        <translation>Free Account Spells</translation>
    </message>
    <message id="spelllist_label_cooldowns">
        <translation>Cooldowns</translation>
    </message>
    <message id="spelllist_label_damage_type_none">
        <translation>None</translation>
    </message>
    <message id="spelllist_label_groups">
        <translation>Groups</translation>
    </message>
    <message id="spelllist_label_level">
        <translation>Level</translation>
    </message>
    <message id="spelllist_label_mana">
        <translation>Mana</translation>
    </message>
    <message id="spelllist_label_premium">
        <translation>Premium</translation>
    </message>
    <message id="spelllist_label_vocations">
        <translation>Vocations</translation>
    </message>
    <message id="spelllist_only_current_level">
        <translation>Only Own Level</translation>
    </message>
    <message id="spelllist_only_current_vocation">
        <translation>Only Own Vocation</translation>
    </message>
    <message id="spelllist_premium_only">
        <translation>Premium Spells</translation>
    </message>
    <message id="spelllist_show_only_known_spells">
        <translation>Only Known Spells</translation>
    </message>
    <message id="spelllist_spell_type_instant">
        <translation>Instant</translation>
    </message>
    <message id="spelllist_spell_type_rune">
        <translation>Rune</translation>
    </message>
    <message id="stamina">
        <translation>Stamina</translation>
    </message>
    <message id="stamina_left_malus_tooltip">
        <translation>You have %1 of stamina left; you gain less experience.</translation>
    </message>
    <message id="stamina_left_premium_tooltip">
        <translation>You have %1 of stamina left, of which the last part gives premium characters a bonus.</translation>
    </message>
    <message id="stamina_left_tooltip">
        <translation>You have %1 of stamina left.</translation>
    </message>
    <message id="startscreen_client_title_regular">
        <translation>Quarn</translation>
    </message>
    <message id="stash_caption">
        <translation>Supply Stash</translation>
    </message>
    <message id="stash_free_slots">
        <translation>Free stash slots: %1</translation>
    </message>
    <message id="stash_no_trader_filter">
        <translation>Bought by any trader</translation>
    </message>
    <message id="statement_caption">
        <translation>Statement:</translation>
    </message>
    <message id="status">
        <translation>Status</translation>
    </message>
    <message id="statusbar_position_bottom">
        <translation>Move to the Bottom</translation>
    </message>
    <message id="statusbar_position_left">
        <translation>Move to the Left</translation>
    </message>
    <message id="statusbar_position_right">
        <translation>Move to the Right</translation>
    </message>
    <message id="statusbar_position_top">
        <translation>Move to the Top</translation>
    </message>
    <message id="statusbar_show_axe_fighting">
        <translation>Show Axe Fighting</translation>
    </message>
    <message id="statusbar_show_club_fighting">
        <translation>Show Club Fighting</translation>
    </message>
    <message id="statusbar_show_distance_fighting">
        <translation>Show Distance Fighting</translation>
    </message>
    <message id="statusbar_show_fishing">
        <translation>Show Fishing</translation>
    </message>
    <message id="statusbar_show_fist_fighting">
        <translation>Show Fist Fighting</translation>
    </message>
    <message id="statusbar_show_level">
        <translation>Show Level</translation>
    </message>
    <message id="statusbar_show_magic_level">
        <translation>Show Magic Level</translation>
    </message>
    <message id="statusbar_show_shielding">
        <translation>Show Shielding</translation>
    </message>
    <message id="statusbar_show_sword_fighting">
        <translation>Show Sword Fighting</translation>
    </message>
    <message id="statusbar_style_compact">
        <translation>Compact Style</translation>
    </message>
    <message id="statusbar_style_default">
        <translation>Default Style</translation>
    </message>
    <message id="statusbar_style_large">
        <translation>Large Style</translation>
    </message>
    <message id="statusbar_style_parallel">
        <translation>Parallel Style</translation>
    </message>
    <message id="step_x_of_3">
        <translation>Step %1 of 3: %2</translation>
    </message>
    <message id="store">
        <translation>Store</translation>
    </message>
    <message id="store_ask_before_buying">
        <translation>Ask before every purchase</translation>
    </message>
    <message id="store_buy_now">
        <translation>Buy Now</translation>
    </message>
    <message id="store_buy_quantity">
        <translation>%1x</translation>
    </message>
    <message id="store_caption">
        <translation>Store</translation>
    </message>
    <message id="store_coin_amount">
        <translation>%1 Coin</translation>
    </message>
    <message id="store_coin_amount_plural">
        <translation>%1 Coins</translation>
    </message>
    <message id="store_configuring_order">
        <translation>Your order needs a few more details. Please wait a moment.</translation>
    </message>
    <message id="store_configuring_order_caption">
        <translation>Configuring Order</translation>
    </message>
    <message id="store_confirm_purchase_caption">
        <translation>Confirm Purchase</translation>
    </message>
    <message id="store_description_loading">
        <translation>Loading the description...</translation>
    </message>
    <message id="store_extra_confirmation_caption">
        <translation>Please Confirm</translation>
    </message>
    <message id="store_filter_tag">
        <translation>Show %1</translation>
    </message>
    <message id="store_filter_tag_all">
        <translation>Show All</translation>
    </message>
    <message id="store_get_coins">
        <translation>Get Coins</translation>
    </message>
    <message id="store_history_currency_coins">
        <translation>Quarn Coins</translation>
    </message>
    <message id="store_history_currency_column">
        <translation>Currency</translation>
    </message>
    <message id="store_history_currency_tournament_coins">
        <translation>Tournament Coins</translation>
    </message>
    <message id="store_history_currency_transferable_coins">
        <translation>Transferable Coins</translation>
    </message>
    <message id="store_history_error">
        <translation>Transaction History</translation>
    </message>
    <message id="store_information">
        <translation>Information</translation>
    </message>
    <message id="store_offer_bundle_contents">
        <translation>This package contains:</translation>
    </message>
    <message id="store_offer_sale_description">
        <translation>&lt;b&gt;On sale until %1 (%2):&lt;/b&gt; %6 (%7x) for %3 instead of %5, %4% off.&lt;br/&gt;</translation>
    </message>
    <message id="store_offer_sale_short">
        <translation>-%1% (%2)</translation>
    </message>
    <message id="store_offer_sale_timed_day">
        <translation>%1 day left</translation>
    </message>
    <message id="store_offer_sale_timed_day_plural">
        <translation>%1 days left</translation>
    </message>
    <message id="store_offer_sale_timed_day_short">
        <translation>%1d</translation>
    </message>
    <message id="store_offer_sale_timed_hour">
        <translation>%1 hour left</translation>
    </message>
    <message id="store_offer_sale_timed_hour_plural">
        <translation>%1 hours left</translation>
    </message>
    <message id="store_offer_sale_timed_hour_short">
        <translation>%1h</translation>
    </message>
    <message id="store_offer_sale_timed_minutes">
        <translation>less than an hour left</translation>
    </message>
    <message id="store_offer_sale_timed_minutes_short">
        <translation>under 1h</translation>
    </message>
    <message id="store_processing_order">
        <translation>Your order is being processed. Please wait a moment.</translation>
    </message>
    <message id="store_processing_order_caption">
        <translation>Processing Order</translation>
    </message>
    <message id="store_purchase_failed">
        <translation>Purchase Failed</translation>
    </message>
    <message id="store_recently_added">
        <translation>Recently Added</translation>
    </message>
    <message id="store_search_text_limit">
        <translation>A search text is at most %1 characters long.</translation>
    </message>
    <message id="store_search_result_catergory_name">
        <translation>Search Results</translation>
    </message>
    <message id="store_search_result_empty">
        <translation>No offers match &quot;%1&quot;.</translation>
    </message>
    <message id="store_search_result_more_results_available">
        <translation>There are more offers matching &quot;%1&quot; than can be shown. Please refine your search.</translation>
    </message>
    <message id="store_sort_name">
        <translation>Alphabetically</translation>
    </message>
    <message id="store_sort_newest">
        <translation>Newest</translation>
    </message>
    <message id="store_sort_popularity">
        <translation>Most Popular</translation>
    </message>
    <message id="store_success_caption">
        <translation>Success</translation>
    </message>
    <message id="store_trade_character_tooltip">
        <translation>Trade Character</translation>
    </message>
    <message id="store_transaction_gift">
        <translation>Gift</translation>
    </message>
    <message id="store_transaction_refund">
        <translation>Refund</translation>
    </message>
    <message id="store_xp_boost_tooltip">
        <translation>Get an experience boost in the Store</translation>
    </message>
    <message id="subentry_prefix">
        <translation>- %1</translation>
    </message>
    <message id="summon_selection">
        <translation>Summons</translation>
    </message>
    <message id="supporting_rule_violation_name_example">
        <translation>A name that counts as: supporting a rule violation.</translation>
    </message>
    <message id="supporting_rule_violation_reason_caption">
        <translation>Supporting a rule violation</translation>
    </message>
    <message id="supporting_rule_violation_statement_example">
        <translation>A statement or text that counts as: supporting a rule violation.</translation>
    </message>
    <message id="survey_invitation_ask_later">
        <translation>Ask Me Later</translation>
    </message>
    <message id="survey_invitation_caption">
        <translation>Survey</translation>
    </message>
    <message id="sword_fighting">
        <translation>Sword Fighting</translation>
    </message>
    <message id="teamfidner_set_shared_xp_level_range">
        <translation>Set the level range in which the team shares experience with you</translation>
    </message>
    <message id="teamfinder_activity">
        <translation>Activity</translation>
    </message>
    <message id="teamfinder_activity_type">
        <translation>Activity Type</translation>
    </message>
    <message id="teamfinder_activty_boss">
        <translation>Boss</translation>
    </message>
    <message id="teamfinder_activty_hunt">
        <translation>Hunt</translation>
    </message>
    <message id="teamfinder_activty_other">
        <translation>Other</translation>
    </message>
    <message id="teamfinder_activty_quest">
        <translation>Quest</translation>
    </message>
    <message id="teamfinder_assembleteam_info">
        <translation>Choose an activity and the settings of your team, then list it so that other players can ask to join.</translation>
    </message>
    <message id="teamfinder_composition">
        <translation>Composition:</translation>
    </message>
    <message id="teamfinder_composition_other">
        <translation>Other</translation>
    </message>
    <message id="teamfinder_date_time_local_sever">
        <translation>Local time: %1
Server time: %2</translation>
    </message>
    <message id="teamfinder_filter_teams">
        <translation>Filter Teams</translation>
    </message>
    <message id="teamfinder_free_slots">
        <translation>Free Slots</translation>
    </message>
    <message id="teamfinder_freespots_error">
        <translation>The team is too small for its free slots and its accepted members.</translation>
    </message>
    <message id="teamfinder_include_party">
        <translation>Include Party</translation>
    </message>
    <message id="teamfinder_join_leave_tooltip">
        <translation>Join or leave this team</translation>
    </message>
    <message id="teamfinder_leader">
        <translation>Leader</translation>
    </message>
    <message id="teamfinder_level_range">
        <translation>Level Range</translation>
    </message>
    <message id="teamfinder_levelrange_error">
        <translation>The highest level is below the lowest level.</translation>
    </message>
    <message id="teamfinder_member_status_tooltip">
        <translation>Accept, invite or reject this character</translation>
    </message>
    <message id="teamfinder_no_team">
        <translation>You have not listed a team.</translation>
    </message>
    <message id="teamfinder_no_teams">
        <translation>No team matches your filters.</translation>
    </message>
    <message id="teamfinder_no_teams_no_premium">
        <translation>No team matches your filters. With premium time you can list a team of your own.</translation>
    </message>
    <message id="teamfinder_not_time_selected">
        <translation>No time selected</translation>
    </message>
    <message id="teamfinder_premium_required">
        <translation>Listing a team requires premium time.</translation>
    </message>
    <message id="teamfinder_size">
        <translation>Size</translation>
    </message>
    <message id="teamfinder_start_team">
        <translation>List Team</translation>
    </message>
    <message id="teamfinder_start_time">
        <translation>Start Time</translation>
    </message>
    <message id="teamfinder_start_time_immediately">
        <translation>Immediately</translation>
    </message>
    <message id="teamfinder_start_time_offest_prefix">
        <translation>Up to</translation>
    </message>
    <message id="teamfinder_start_time_offest_sufix">
        <translation>later</translation>
    </message>
    <message id="teamfinder_starttime_error">
        <translation>Choose a start time or start immediately.</translation>
    </message>
    <message id="teamfinder_state_accepted">
        <translation>Accepted</translation>
    </message>
    <message id="teamfinder_state_invited">
        <translation>Invited</translation>
    </message>
    <message id="teamfinder_state_pending">
        <translation>Waiting for an answer</translation>
    </message>
    <message id="teamfinder_state_rejected">
        <translation>Rejected</translation>
    </message>
    <message id="teamfinder_status">
        <translation>Status:</translation>
    </message>
    <message id="teamfinder_team">
        <translation>Team</translation>
    </message>
    <message id="teamfinder_team_settings">
        <translation>Team Settings</translation>
    </message>
    <message id="teamfinder_team_size">
        <translation>Team Size</translation>
    </message>
    <message id="teamfinder_teamsize_error">
        <translation>The team is smaller than its accepted members.</translation>
    </message>
    <message id="teamfinder_unlist_team">
        <translation>Unlist Team</translation>
    </message>
    <message id="teamfinder_unspecified_activity">
        <translation>Unspecified</translation>
    </message>
    <message id="teamfinder_upate_team_settings">
        <translation>Update Settings</translation>
    </message>
    <message id="teamfinder_vocations">
        <translation>Vocations</translation>
    </message>
    <message id="temfinder_invite">
        <translation>Invite</translation>
    </message>
    <message id="temfinder_join">
        <translation>Join Team</translation>
    </message>
    <message id="temfinder_leave">
        <translation>Leave Team</translation>
    </message>
    <message id="temfinder_reject">
        <translation>Reject</translation>
    </message>
    <message id="text_caption">
        <translation>Text</translation>
    </message>
    <message id="thank_you_for_your_feedback">
        <translation>Thank you for your feedback.</translation>
    </message>
    <message id="there_is_no_way">
        <translation>There is no way.</translation>
    </message>
    <message id="time_days_hours_and_minutes_short">
        <translation>%1d %2h %3m</translation>
    </message>
    <message id="time_hour_short">
        <translation>%1h</translation>
    </message>
    <message id="time_hours_and_minutes">
        <translation>%1 h %2 min</translation>
    </message>
    <message id="time_hours_and_minutes_short">
        <translation>%1h %2m</translation>
    </message>
    <message id="time_less_than_one_minute">
        <translation>less than a minute</translation>
    </message>
    <message id="time_less_than_one_minute_short">
        <translation>&lt;1m</translation>
    </message>
    <message id="time_minutes">
        <translation>%1 min</translation>
    </message>
    <message id="time_minutes_and_seconds">
        <translation>%1 minutes and %2 seconds</translation>
    </message>
    <message id="time_minutes_and_seconds_short">
        <translation>%1m %2s</translation>
    </message>
    <message id="time_minutes_short">
        <translation>%1m</translation>
    </message>
    <message id="time_second">
        <translation>%1 second</translation>
    </message>
    <message id="time_second_short">
        <translation>%1s</translation>
    </message>
    <message id="time_seconds_plural">
        <translation>%1 seconds</translation>
    </message>
    <message id="tournament_phase_signup">
        <translation>sign-up</translation>
    </message>
    <message id="tournament_playtime_tooltip_daily_playtime_part">
        <translation>Remaining playtime today: %1</translation>
    </message>
    <message id="tournament_playtime_tooltip_entire_playtime_part">
        <translation>Remaining playtime in the tournament: %1</translation>
    </message>
    <message id="tournament_ticket_purchase_state_any_ticket">
        <translation>Ticket bought.</translation>
    </message>
    <message id="tournament_ticket_purchase_state_no_ticket">
        <translation>No ticket bought.</translation>
    </message>
    <message id="tournament_ticket_purchase_state_other_ticket">
        <translation>Ticket bought for another kind of world.</translation>
    </message>
    <message id="tournament_type_regular">
        <translation>regular tournament</translation>
    </message>
    <message id="tournament_type_restricted_store">
        <translation>restricted store</translation>
    </message>
    <message id="translation_caption">
        <translation>Translation:</translation>
    </message>
    <message id="try_mount_caption">
        <translation>Try Mount</translation>
    </message>
    <message id="try_outfit_caption">
        <translation>Try Outfit</translation>
    </message>
    <message id="type_to_search_placeholder">
        <translation>Type to search</translation>
    </message>
    <message id="tutorial_hint_caption">
        <translation>Hint</translation>
    </message>
    <message id="tutorialhintdialog_caption_alternative_controls">
        <translation>Alternative Controls</translation>
    </message>
    <message id="tutorialhintdialog_caption_vocation_change">
        <translation>A New Vocation</translation>
    </message>
    <message id="tutorialhintdialog_caption_welcome_to_duvaduza">
        <translation>Welcome</translation>
    </message>
    <message id="unignoring_player_log_message">
        <translation>You are no longer ignoring %1.</translation>
    </message>
    <message id="unjustified_caption">
        <translation>Unjustified Points</translation>
    </message>
    <message id="unjustified_point_24h_tooltip">
        <translation>%1 more unjustified kill within a day brings the next skull.</translation>
    </message>
    <message id="unjustified_point_24h_tooltip_plural">
        <translation>%1 more unjustified kills within a day bring the next skull.</translation>
    </message>
    <message id="unjustified_point_30days_tooltip">
        <translation>%1 more unjustified kill within a month brings the next skull.</translation>
    </message>
    <message id="unjustified_point_30days_tooltip_plural">
        <translation>%1 more unjustified kills within a month bring the next skull.</translation>
    </message>
    <message id="unjustified_point_7days_tooltip">
        <translation>%1 more unjustified kill within a week brings the next skull.</translation>
    </message>
    <message id="unjustified_point_7days_tooltip_plural">
        <translation>%1 more unjustified kills within a week bring the next skull.</translation>
    </message>
    <message id="unmute_anthem">
        <translation>Play the music</translation>
    </message>
    <message id="updating">
        <translation>updating...</translation>
    </message>
    <message id="using_unofficial_software_to_play_bot_example">
        <translation>The character is played by a program instead of a person.</translation>
    </message>
    <message id="using_unofficial_software_to_play_reason_caption">
        <translation>Using unofficial software to play</translation>
    </message>
    <message id="using_unofficial_software_to_play_statement_example">
        <translation>A statement or text that counts as: using unofficial software to play.</translation>
    </message>
    <message id="verify_report">
        <translation>Verify the report (%1)</translation>
    </message>
    <message id="violating_language_restriction_reason_caption">
        <translation>Violating a channel's language</translation>
    </message>
    <message id="violating_language_restriction_statement_example">
        <translation>A statement or text that counts as: violating a channel's language.</translation>
    </message>
    <message id="vip_caption">
        <translation>VIP</translation>
    </message>
    <message id="vip_configure_tooltip">
        <translation>Configure the VIP list</translation>
    </message>
    <message id="vip_entry_tooltip">
        <translation>%1 (%2)</translation>
    </message>
    <message id="vip_exerciseweapon_training">
        <translation>Training with an exercise weapon</translation>
    </message>
    <message id="vip_offline">
        <translation>Offline</translation>
    </message>
    <message id="vip_online">
        <translation>Online</translation>
    </message>
    <message id="vip_pending">
        <translation>Pending</translation>
    </message>
    <message id="vip_ungrouped_group_name">
        <translation>No Group</translation>
    </message>
    <message id="vip_widget_lenshelp">
        <translation>Your VIP list shows which of the characters you watch are online. Click a name to message, edit or remove the character, or use the configure button to sort the list, hide offline characters and show the groups.</translation>
    </message>
    <message id="vocation">
        <translation>Vocation</translation>
    </message>
    <message id="warning">
        <translation>Warning</translation>
    </message>
    <message id="white_black_list_caption">
        <translation>Ignore List</translation>
    </message>
    <message id="whitelist_cpation">
        <translation>Accepted Characters</translation>
    </message>
    <message id="world_pvp_hardcore">
        <translation>Hardcore PvP</translation>
    </message>
    <message id="world_pvp_open">
        <translation>Open PvP</translation>
    </message>
    <message id="world_pvp_optional">
        <translation>Optional PvP</translation>
    </message>
    <message id="world_pvp_retro_hardcore">
        <translation>Retro Hardcore PvP</translation>
    </message>
    <message id="world_pvp_retro_open">
        <translation>Retro Open PvP</translation>
    </message>
    <message id="wrong_information_about_brakkon_reason_caption">
        <translation>Spreading false information about Brakkon</translation>
    </message>
    <message id="wrong_information_about_brakkon_statement_example">
        <translation>A statement or text that counts as: spreading false information about brakkon.</translation>
    </message>
    <message id="x_of_y_foos_left_tooltips">
        <translation>You have %1 of %2 %3 left.</translation>
    </message>
    <message id="xp_gain_default_tooltip">
        <translation>Your current experience gain rate is %1%.
Base: %2%</translation>
    </message>
    <message id="xp_gain_hunting_bonus_tooltip">
        <translation>
Stamina bonus: x%1 (%2 h left)</translation>
    </message>
    <message id="xp_gain_hunting_malus_tooltip">
        <translation>
Stamina malus: x%1</translation>
    </message>
    <message id="xp_gain_lowlevel_tooltip">
        <translation>
Low level bonus: +%1%</translation>
    </message>
    <message id="xp_gain_storeboost_paused_tooltip">
        <translation>
Store experience boost: +%1% (paused)</translation>
    </message>
    <message id="xp_gain_storeboost_running_tooltip">
        <translation>
Store experience boost: +%1% (%2 h left)</translation>
    </message>
    <message id="xp_gain_tournament_tooltip">
        <translation>
Tournament: %1%2%</translation>
    </message>
    <message id="yes">
        <translation>Yes</translation>
    </message>
    <message id="you_are_too_far_away">
        <translation>You are too far away.</translation>
    </message>
    <message id="you_see_nothing">
        <translation>You see nothing.</translation>
    </message>
</context>
</TS>
