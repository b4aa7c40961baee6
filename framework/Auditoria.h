// Whether manual interventions write audit rows. List screens switch it on when they are
// created; the routine that writes the audit rows reads it.
#pragma once

inline bool LogAuditoriaHabilitado = false;
