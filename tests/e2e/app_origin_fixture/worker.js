// A module worker: it can only run if the app origin serves it with a JavaScript type, and its
// static import proves that module loading works inside workers too.
import { helperName } from "./worker-helper.js";

const digest = await crypto.subtle.digest("SHA-256", new TextEncoder().encode("worker"));
self.postMessage({ helper: helperName, digestLength: digest.byteLength });
