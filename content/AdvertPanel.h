#pragma once
// The template of the stand-in advert's full-screen panel (PanelAdvert激励视频面板).
void RegisterAdvertPanel();
