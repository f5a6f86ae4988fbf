#pragma once
// "skill-gallery": the effect of each of the nineteen skill objects, placed as in flight in a
// grid with the skill's name under it, for a contact sheet: --scene skill-gallery --screenshot F.
void RegisterSkillGallery();
