#pragma once
// The login panel's layout, and the store sign-in strip with its two notices that every stage
// places (BuildLoginNotices).
void RegisterLoginPanel();
void BuildLoginNotices();
