//! What MIT Kerberos, OpenLDAP and net-snmp said to their own clients on loopback, both ways,
//! decoded through the derived types of `examples/protocols/`: every PDU decodes, with the values
//! that its OCTET STRINGs carry (pre-authentication data, control and extended operation values,
//! security parameters), and encodes back to the same bytes. The recordings are
//! `tests/data/protocols/captured/`, made by `scripts/interop.sh --record`; that script also runs
//! this test on what it has just recorded, through `QUARN_CAPTURES`. The same PDUs go through the
//! types that quarn-asn1 writes from the protocols' modules (`tests/asn1/`), which must give the
//! DER that the hand-written types give of each.

#[allow(dead_code)]
#[path = "asn1/kerberos/mod.rs"]
mod generated_kerberos;
#[allow(dead_code)]
#[path = "asn1/ldap/mod.rs"]
mod generated_ldap;
#[allow(dead_code)]
#[path = "asn1/snmp/mod.rs"]
mod generated_snmp;
#[path = "../examples/protocols/kerberos.rs"]
mod kerberos;
#[path = "../examples/protocols/ldap.rs"]
mod ldap;
#[path = "../examples/protocols/snmp.rs"]
mod snmp;

use std::collections::{BTreeMap, BTreeSet, HashMap};
use std::fmt::Debug;
use std::path::PathBuf;

use quarn::{Decode, Encode};

/// One recorded PDU: who sent it, on which connection, and its bytes.
struct Recorded {
    from_client: bool,
    connection: u32,
    der: Vec<u8>,
}

fn recording(protocol: &str) -> Vec<Recorded> {
    let folder = std::env::var_os("QUARN_CAPTURES").map_or_else(
        || PathBuf::from(env!("CARGO_MANIFEST_DIR")).join("tests/data/protocols/captured"),
        PathBuf::from,
    );
    let path = folder.join(format!("{protocol}.txt"));
    let text =
        std::fs::read_to_string(&path).unwrap_or_else(|err| panic!("{}: {err}", path.display()));
    text.lines()
        .enumerate()
        .map(|(number, line)| {
            let fields: Vec<&str> = line.split(' ').collect();
            let [direction, connection, hex] = fields[..] else {
                panic!(
                    "{}:{}: not `DIRECTION CONNECTION HEX`",
                    path.display(),
                    number + 1
                );
            };
            let der = (0..hex.len())
                .step_by(2)
                .map(|i| u8::from_str_radix(&hex[i..i + 2], 16))
                .collect::<Result<_, _>>()
                .unwrap_or_else(|err| panic!("{}:{}: {err}", path.display(), number + 1));
            Recorded {
                from_client: direction == "c2s",
                connection: connection.parse().unwrap(),
                der,
            }
        })
        .collect()
}

/// What the PDUs of one recording showed: how many of each kind (messages and the values nested in
/// them), every one that did not decode or re-encode, with why, and those that a BER sender wrote
/// in a form that DER does not allow, which decode as BER.
#[derive(Default)]
struct Tally {
    kinds: BTreeMap<String, usize>,
    faults: Vec<String>,
    not_der: Vec<String>,
    ber_sender: bool,
}

impl Tally {
    /// Decodes `der` as a `T` of the kind `kind`, checks that it encodes to `der` again, and gives
    /// the value when both hold. What a BER sender wrote in a form DER does not allow decodes with
    /// BER rules instead, and must encode to DER that decodes to the same value.
    fn check<'a, T>(&mut self, kind: &str, der: &'a [u8]) -> Option<T>
    where
        T: Decode<'a> + Encode + Debug + PartialEq,
    {
        match T::from_der(der) {
            // OpenLDAP writes a SET OF in the order it was given or stored, which BER allows.
            Err(err) if self.ber_sender && err.kind() == quarn::ErrorKind::SetOrdering => {
                self.check_ber(kind, der)
            }
            Err(err) => {
                self.faults.push(format!("{kind}: {err}: {}", hex(der)));
                None
            }
            Ok(value) => match value.to_der() {
                Ok(again) if again == der => {
                    *self.kinds.entry(kind.to_owned()).or_default() += 1;
                    Some(value)
                }
                again => {
                    self.faults
                        .push(format!("{kind}: re-encoded as {again:?}, was {}", hex(der)));
                    None
                }
            },
        }
    }

    fn check_ber<'a, T>(&mut self, kind: &str, ber: &'a [u8]) -> Option<T>
    where
        T: Decode<'a> + Encode + Debug + PartialEq,
    {
        let value = match T::from_ber(ber) {
            Ok(value) => value,
            Err(err) => {
                self.faults
                    .push(format!("{kind}: as BER: {err}: {}", hex(ber)));
                return None;
            }
        };
        // The DER form must outlive the value read back from it, which borrows from it as the
        // BER value borrows from the recording; a test run leaks the few such PDUs.
        let der: &'a [u8] = match value.to_der() {
            Ok(der) => Box::leak(der.into_boxed_slice()),
            Err(err) => {
                self.faults
                    .push(format!("{kind}: BER value does not encode: {err}"));
                return None;
            }
        };
        match T::from_der(der) {
            Ok(again) if again == value => {
                self.not_der.push(format!("{kind}: {}", hex(ber)));
                *self.kinds.entry(kind.to_owned()).or_default() += 1;
                Some(value)
            }
            again => {
                self.faults.push(format!(
                    "{kind}: BER {} re-encoded as {} and read back as {again:?}",
                    hex(ber),
                    hex(der)
                ));
                None
            }
        }
    }

    /// As `check`, for the generated type `G`, which must then give the DER that the hand-written
    /// type `H` gives of the same bytes, read by the same rules.
    fn agree<'a, G, H>(&mut self, kind: &str, der: &'a [u8]) -> Option<G>
    where
        G: Decode<'a> + Encode + Debug + PartialEq,
        H: Decode<'a> + Encode,
    {
        let generated = self.check::<G>(kind, der)?;
        let hand_written = match H::from_der(der) {
            Err(err) if self.ber_sender && err.kind() == quarn::ErrorKind::SetOrdering => {
                H::from_ber(der)
            }
            read => read,
        };
        match (
            generated.to_der(),
            hand_written.and_then(|value| value.to_der()),
        ) {
            (Ok(ours), Ok(theirs)) if ours == theirs => Some(generated),
            (ours, theirs) => {
                self.faults.push(format!(
                    "{kind}: the generated type gives {ours:?}, the hand-written one {theirs:?}, of {}",
                    hex(der)
                ));
                None
            }
        }
    }

    /// Every PDU round-tripped, and each of `expected` was among them.
    fn assert_complete(&self, protocol: &str, pdus: usize, expected: &[&str]) {
        println!("{protocol}: {pdus} PDUs; decoded and re-encoded byte for byte:");
        for (kind, count) in &self.kinds {
            println!("  {count:4} {kind}");
        }
        if !self.not_der.is_empty() {
            println!("  of those, BER of the sender, decoded as BER and re-encoded to DER:");
            for pdu in &self.not_der {
                println!("    {pdu}");
            }
        }
        assert!(
            self.faults.is_empty(),
            "{protocol}: {} values did not round-trip:\n{}",
            self.faults.len(),
            self.faults.join("\n")
        );
        let missing: Vec<_> = expected
            .iter()
            .filter(|kind| !self.kinds.contains_key(**kind))
            .collect();
        assert!(missing.is_empty(), "{protocol}: never seen: {missing:?}");
    }
}

fn hex(bytes: &[u8]) -> String {
    bytes.iter().map(|byte| format!("{byte:02x}")).collect()
}

mod kerberos_captures {
    use super::kerberos::*;
    use super::*;

    /// The values of the pre-authentication types that RFC 4120 defines; the others (FAST, the
    /// cookie, PKINIT) are left as bytes.
    fn check_padata(tally: &mut Tally, padata: &[PaData<'_>]) {
        for pa in padata {
            let value = pa.padata_value.as_bytes();
            match pa.padata_type {
                1 => _ = tally.check::<ApReq<'_>>("PA-TGS-REQ: AP-REQ", value),
                2 if !value.is_empty() => {
                    _ = tally.check::<PaEncTimestamp<'_>>("PA-ENC-TIMESTAMP", value)
                }
                11 => _ = tally.check::<EtypeInfo<'_>>("ETYPE-INFO", value),
                19 => _ = tally.check::<EtypeInfo2<'_>>("ETYPE-INFO2", value),
                _ => {}
            }
        }
    }

    #[test]
    fn messages_of_mit_kerberos_round_trip() {
        let pdus = recording("kerberos");
        let mut tally = Tally::default();
        for pdu in &pdus {
            let Some(message) = tally.check::<KerberosMessage<'_>>("message", &pdu.der) else {
                continue;
            };
            match &message {
                KerberosMessage::AsReq(request) => {
                    tally.check::<AsReq<'_>>("AS-REQ", &pdu.der);
                    check_padata(&mut tally, request.padata.as_deref().unwrap_or_default());
                }
                KerberosMessage::TgsReq(request) => {
                    tally.check::<TgsReq<'_>>("TGS-REQ", &pdu.der);
                    check_padata(&mut tally, request.padata.as_deref().unwrap_or_default());
                }
                KerberosMessage::AsRep(reply) => {
                    tally.check::<AsRep<'_>>("AS-REP", &pdu.der);
                    check_padata(&mut tally, reply.padata.as_deref().unwrap_or_default());
                }
                KerberosMessage::TgsRep(_) => _ = tally.check::<TgsRep<'_>>("TGS-REP", &pdu.der),
                KerberosMessage::KrbError(error) => {
                    tally.check::<KrbError<'_>>(
                        &format!("KRB-ERROR {}", error.error_code),
                        &pdu.der,
                    );
                    // KDC_ERR_PREAUTH_REQUIRED and KDC_ERR_PREAUTH_FAILED list the methods.
                    if let (24 | 25, Some(data)) = (error.error_code, error.e_data) {
                        if let Some(methods) =
                            tally.check::<MethodData<'_>>("METHOD-DATA", data.as_bytes())
                        {
                            check_padata(&mut tally, &methods);
                        }
                    }
                }
                other => panic!("a KDC exchange does not carry {other:?}"),
            }
            assert_eq!(
                pdu.from_client,
                matches!(
                    message,
                    KerberosMessage::AsReq(_) | KerberosMessage::TgsReq(_)
                ),
                "{message:?} went the wrong way"
            );
        }
        tally.assert_complete(
            "Kerberos",
            pdus.len(),
            &[
                "AS-REQ",
                "AS-REP",
                "TGS-REQ",
                "TGS-REP",
                "KRB-ERROR 6",
                "KRB-ERROR 7",
                "KRB-ERROR 24",
                "KRB-ERROR 25",
                "METHOD-DATA",
                "ETYPE-INFO2",
                "PA-ENC-TIMESTAMP",
                "PA-TGS-REQ: AP-REQ",
            ],
        );
    }

    /// A password change (RFC 3244): behind a length and a version, an AP-REQ or AP-REP of its
    /// own length, then a KRB-PRIV with the new password or the answer (or, failing, a KRB-ERROR).
    #[test]
    fn password_changes_of_mit_kerberos_round_trip() {
        let pdus = recording("kpasswd");
        let mut tally = Tally::default();
        for pdu in &pdus {
            let Some(&[length_high, length_low, version_high, version_low, ap_high, ap_low]) =
                pdu.der.get(..6)
            else {
                panic!("{} bytes, too few for a frame", pdu.der.len());
            };
            let length = u16::from_be_bytes([length_high, length_low]);
            assert_eq!(usize::from(length), pdu.der.len(), "frame length");
            let version = u16::from_be_bytes([version_high, version_low]);
            assert!(matches!(version, 1 | 0xff80), "version {version:#x}");
            let (ap, rest) =
                pdu.der[6..].split_at(usize::from(u16::from_be_bytes([ap_high, ap_low])));
            if pdu.from_client {
                tally.check::<ApReq<'_>>("AP-REQ", ap);
            } else if !ap.is_empty() {
                tally.check::<ApRep<'_>>("AP-REP", ap);
            }
            match tally.check::<KerberosMessage<'_>>("message", rest) {
                Some(KerberosMessage::KrbPriv(_)) => {
                    _ = tally.check::<KrbPriv<'_>>("KRB-PRIV", rest)
                }
                Some(KerberosMessage::KrbError(_)) => {
                    _ = tally.check::<KrbError<'_>>("KRB-ERROR", rest)
                }
                other => panic!("not a KRB-PRIV or KRB-ERROR: {other:?}"),
            }
        }
        tally.assert_complete(
            "Kerberos password changes",
            pdus.len(),
            &["AP-REQ", "AP-REP", "KRB-PRIV"],
        );
    }
}

mod generated_kerberos_captures {
    use super::generated_kerberos::kerberos_v5_spec2 as generated;
    use super::kerberos::{self, KerberosMessage};
    use super::*;

    fn check_padata(tally: &mut Tally, padata: &[generated::PaData<'_>]) {
        for pa in padata {
            let value = pa.padata_value.as_bytes();
            match pa.padata_type {
                1 => {
                    _ = tally.agree::<generated::ApReq<'_>, kerberos::ApReq<'_>>(
                        "PA-TGS-REQ: AP-REQ",
                        value,
                    )
                }
                2 if !value.is_empty() => {
                    _ = tally.agree::<generated::PaEncTimestamp<'_>, kerberos::PaEncTimestamp<'_>>(
                        "PA-ENC-TIMESTAMP",
                        value,
                    );
                }
                11 => {
                    _ = tally.agree::<generated::EtypeInfo<'_>, kerberos::EtypeInfo<'_>>(
                        "ETYPE-INFO",
                        value,
                    )
                }
                19 => {
                    _ = tally.agree::<generated::EtypeInfo2<'_>, kerberos::EtypeInfo2<'_>>(
                        "ETYPE-INFO2",
                        value,
                    );
                }
                _ => {}
            }
        }
    }

    /// RFC 4120's module has no CHOICE of the messages: the hand-written one says which each PDU
    /// is, and the generated type of that message reads it.
    #[test]
    fn messages_of_mit_kerberos_round_trip_through_the_generated_types() {
        let pdus = recording("kerberos");
        let mut tally = Tally::default();
        for pdu in &pdus {
            let der = &pdu.der[..];
            let message =
                KerberosMessage::from_der(der).unwrap_or_else(|err| panic!("{err}: {}", hex(der)));
            let padata = match message {
                KerberosMessage::AsReq(_) => tally
                    .agree::<generated::AsReq<'_>, kerberos::AsReq<'_>>("AS-REQ", der)
                    .and_then(|request| request.padata),
                KerberosMessage::TgsReq(_) => tally
                    .agree::<generated::TgsReq<'_>, kerberos::TgsReq<'_>>("TGS-REQ", der)
                    .and_then(|request| request.padata),
                KerberosMessage::AsRep(_) => tally
                    .agree::<generated::AsRep<'_>, kerberos::AsRep<'_>>("AS-REP", der)
                    .and_then(|reply| reply.padata),
                KerberosMessage::TgsRep(_) => {
                    _ = tally.agree::<generated::TgsRep<'_>, kerberos::TgsRep<'_>>("TGS-REP", der);
                    None
                }
                KerberosMessage::KrbError(_) => tally
                    .agree::<generated::KrbError<'_>, kerberos::KrbError<'_>>("KRB-ERROR", der)
                    .filter(|error| matches!(error.error_code, 24 | 25))
                    .and_then(|error| error.e_data)
                    .and_then(|data| {
                        tally.agree::<generated::MethodData<'_>, kerberos::MethodData<'_>>(
                            "METHOD-DATA",
                            data.as_bytes(),
                        )
                    }),
                other => panic!("a KDC exchange does not carry {other:?}"),
            };
            check_padata(&mut tally, padata.as_deref().unwrap_or_default());
        }
        tally.assert_complete(
            "Kerberos through the generated types",
            pdus.len(),
            &[
                "AS-REQ",
                "AS-REP",
                "TGS-REQ",
                "TGS-REP",
                "KRB-ERROR",
                "METHOD-DATA",
                "ETYPE-INFO2",
                "PA-ENC-TIMESTAMP",
                "PA-TGS-REQ: AP-REQ",
            ],
        );
    }

    /// The password changes' framing as in the hand-written types' test; behind it, the generated
    /// AP-REQ or AP-REP and KRB-PRIV or KRB-ERROR.
    #[test]
    fn password_changes_of_mit_kerberos_round_trip_through_the_generated_types() {
        let pdus = recording("kpasswd");
        let mut tally = Tally::default();
        for pdu in &pdus {
            let ap_length = usize::from(u16::from_be_bytes([pdu.der[4], pdu.der[5]]));
            let (ap, rest) = pdu.der[6..].split_at(ap_length);
            if pdu.from_client {
                tally.agree::<generated::ApReq<'_>, kerberos::ApReq<'_>>("AP-REQ", ap);
            } else if !ap.is_empty() {
                tally.agree::<generated::ApRep<'_>, kerberos::ApRep<'_>>("AP-REP", ap);
            }
            match KerberosMessage::from_der(rest) {
                Ok(KerberosMessage::KrbPriv(_)) => {
                    _ = tally
                        .agree::<generated::KrbPriv<'_>, kerberos::KrbPriv<'_>>("KRB-PRIV", rest);
                }
                Ok(KerberosMessage::KrbError(_)) => {
                    _ = tally.agree::<generated::KrbError<'_>, kerberos::KrbError<'_>>(
                        "KRB-ERROR",
                        rest,
                    );
                }
                other => panic!("not a KRB-PRIV or KRB-ERROR: {other:?}"),
            }
        }
        tally.assert_complete(
            "Kerberos password changes through the generated types",
            pdus.len(),
            &["AP-REQ", "AP-REP", "KRB-PRIV"],
        );
    }
}

mod ldap_captures {
    use super::ldap::*;
    use super::*;

    fn filter_kinds(filter: &Filter<'_>, kinds: &mut BTreeSet<&'static str>) {
        let kind = match filter {
            Filter::And(filters) | Filter::Or(filters) => {
                filters.iter().for_each(|inner| filter_kinds(inner, kinds));
                if matches!(filter, Filter::And(_)) {
                    "and"
                } else {
                    "or"
                }
            }
            Filter::Not(inner) => {
                filter_kinds(inner, kinds);
                "not"
            }
            Filter::EqualityMatch(_) => "equalityMatch",
            Filter::Substrings(_) => "substrings",
            Filter::GreaterOrEqual(_) => "greaterOrEqual",
            Filter::LessOrEqual(_) => "lessOrEqual",
            Filter::Present(_) => "present",
            Filter::ApproxMatch(_) => "approxMatch",
            Filter::ExtensibleMatch(_) => "extensibleMatch",
            Filter::Other(_) => "unlisted",
        };
        kinds.insert(kind);
    }

    fn operation(op: &ProtocolOp<'_>) -> &'static str {
        match op {
            ProtocolOp::BindRequest(_) => "bindRequest",
            ProtocolOp::BindResponse(_) => "bindResponse",
            ProtocolOp::UnbindRequest(_) => "unbindRequest",
            ProtocolOp::SearchRequest(_) => "searchRequest",
            ProtocolOp::SearchResEntry(_) => "searchResEntry",
            ProtocolOp::SearchResDone(_) => "searchResDone",
            ProtocolOp::SearchResRef(_) => "searchResRef",
            ProtocolOp::ModifyRequest(_) => "modifyRequest",
            ProtocolOp::ModifyResponse(_) => "modifyResponse",
            ProtocolOp::AddRequest(_) => "addRequest",
            ProtocolOp::AddResponse(_) => "addResponse",
            ProtocolOp::DelRequest(_) => "delRequest",
            ProtocolOp::DelResponse(_) => "delResponse",
            ProtocolOp::ModDnRequest(_) => "modDNRequest",
            ProtocolOp::ModDnResponse(_) => "modDNResponse",
            ProtocolOp::CompareRequest(_) => "compareRequest",
            ProtocolOp::CompareResponse(_) => "compareResponse",
            ProtocolOp::AbandonRequest(_) => "abandonRequest",
            ProtocolOp::ExtendedReq(_) => "extendedReq",
            ProtocolOp::ExtendedResp(_) => "extendedResp",
            ProtocolOp::IntermediateResponse(_) => "intermediateResponse",
            ProtocolOp::Other(_) => "unlisted operation",
        }
    }

    fn result_code(op: &ProtocolOp<'_>) -> Option<ResultCode> {
        match op {
            ProtocolOp::BindResponse(response) => Some(response.result_code),
            ProtocolOp::ExtendedResp(response) => Some(response.result_code),
            ProtocolOp::SearchResDone(result)
            | ProtocolOp::ModifyResponse(result)
            | ProtocolOp::AddResponse(result)
            | ProtocolOp::DelResponse(result)
            | ProtocolOp::ModDnResponse(result)
            | ProtocolOp::CompareResponse(result) => Some(result.result_code),
            _ => None,
        }
    }

    fn check_controls(tally: &mut Tally, controls: &[Control<'_>]) {
        for control in controls {
            let Some(value) = control.control_value.map(|value| value.as_bytes()) else {
                continue;
            };
            match control.control_type.as_bytes() {
                PAGED_RESULTS => {
                    _ = tally.check::<PagedResultsValue<'_>>("control: paged results", value)
                }
                SORT_REQUEST => _ = tally.check::<SortKeyList<'_>>("control: sort request", value),
                SORT_RESPONSE => _ = tally.check::<SortResult<'_>>("control: sort response", value),
                VLV_REQUEST => {
                    _ = tally.check::<VirtualListViewRequest<'_>>("control: VLV request", value);
                }
                VLV_RESPONSE => {
                    if let Some(response) =
                        tally.check::<VirtualListViewResponse<'_>>("control: VLV response", value)
                    {
                        let result = format!("VLV {:?}", response.virtual_list_view_result);
                        *tally.kinds.entry(result).or_default() += 1;
                    }
                }
                ASSERTION => _ = tally.check::<Filter<'_>>("control: assertion", value),
                _ => {}
            }
        }
    }

    #[test]
    fn messages_of_openldap_round_trip() {
        let pdus = recording("ldap");
        let mut tally = Tally {
            ber_sender: true,
            ..Tally::default()
        };
        // The extended operation that each connection's message asked for, to read the answer by.
        let mut asked = HashMap::new();
        for pdu in &pdus {
            let Some(message) = tally.check::<LdapMessage<'_>>("message", &pdu.der) else {
                continue;
            };
            let op = &message.protocol_op;
            *tally.kinds.entry(operation(op).to_owned()).or_default() += 1;
            if let Some(code) = result_code(op) {
                *tally.kinds.entry(format!("result {code:?}")).or_default() += 1;
            }
            check_controls(&mut tally, message.controls.as_deref().unwrap_or_default());
            match op {
                ProtocolOp::SearchRequest(search) => {
                    *tally
                        .kinds
                        .entry(format!("scope {:?}", search.scope))
                        .or_default() += 1;
                    let mut kinds = BTreeSet::new();
                    filter_kinds(&search.filter, &mut kinds);
                    for kind in kinds {
                        *tally.kinds.entry(format!("filter {kind}")).or_default() += 1;
                    }
                }
                ProtocolOp::ModifyRequest(modify) => {
                    for change in &modify.changes {
                        let operation = format!("modify {:?}", change.operation);
                        *tally.kinds.entry(operation).or_default() += 1;
                    }
                }
                ProtocolOp::ExtendedReq(request) => {
                    let name = request.request_name.as_bytes();
                    asked.insert((pdu.connection, message.message_id), name);
                    let value = request.request_value.map(|value| value.as_bytes());
                    match (name, value) {
                        (PASSWORD_MODIFY, Some(value)) => {
                            _ = tally.check::<PasswdModifyRequestValue<'_>>(
                                "password modify request",
                                value,
                            );
                        }
                        (CANCEL, Some(value)) => {
                            _ = tally.check::<CancelRequestValue>("cancel request", value)
                        }
                        (WHO_AM_I, None) => {
                            *tally.kinds.entry("who am I request".into()).or_default() += 1
                        }
                        _ => {}
                    }
                }
                ProtocolOp::ExtendedResp(response) => {
                    let value = response.response_value.map(|value| value.as_bytes());
                    match (asked.get(&(pdu.connection, message.message_id)), value) {
                        (Some(&PASSWORD_MODIFY), Some(value)) => {
                            _ = tally.check::<PasswdModifyResponseValue<'_>>(
                                "password modify response",
                                value,
                            );
                        }
                        (Some(&WHO_AM_I), _) => {
                            *tally.kinds.entry("who am I response".into()).or_default() += 1
                        }
                        _ => {}
                    }
                }
                _ => {}
            }
        }
        let filters = [
            "and",
            "or",
            "not",
            "equalityMatch",
            "substrings",
            "greaterOrEqual",
            "lessOrEqual",
            "present",
            "approxMatch",
            "extensibleMatch",
        ]
        .map(|kind| format!("filter {kind}"));
        let mut expected: Vec<&str> = vec![
            "bindRequest",
            "bindResponse",
            "unbindRequest",
            "searchRequest",
            "searchResEntry",
            "searchResDone",
            "searchResRef",
            "modifyRequest",
            "modifyResponse",
            "addRequest",
            "addResponse",
            "delRequest",
            "delResponse",
            "modDNRequest",
            "modDNResponse",
            "compareRequest",
            "compareResponse",
            "extendedReq",
            "extendedResp",
            "result CompareTrue",
            "result CompareFalse",
            "result NoSuchObject",
            "result InvalidCredentials",
            "result Referral",
            // virtualListViewError, noSuchOperation, assertionFailed: after the extension marker.
            "result Unlisted(76)",
            "result Unlisted(119)",
            "result Unlisted(122)",
            "scope BaseObject",
            "scope SingleLevel",
            "scope WholeSubtree",
            // OpenLDAP's children scope and the increment of RFC 4525, after the markers.
            "scope Other(3)",
            "modify Add",
            "modify Delete",
            "modify Replace",
            "modify Other(3)",
            "control: paged results",
            "control: sort request",
            "control: sort response",
            "control: assertion",
            "control: VLV request",
            "control: VLV response",
            "VLV Success",
            "VLV Unlisted(77)",
            "password modify request",
            "password modify response",
            "cancel request",
            "who am I request",
            "who am I response",
        ];
        expected.extend(filters.iter().map(String::as_str));
        tally.assert_complete("LDAP", pdus.len(), &expected);
    }
}

/// Every message of the recording through the generated `LDAPMessage`; OpenLDAP's SET OF in the
/// order it was given reads as BER here too.
#[test]
fn messages_of_openldap_round_trip_through_the_generated_types() {
    use generated_ldap::eldapv3::LdapMessage;
    let pdus = recording("ldap");
    let mut tally = Tally {
        ber_sender: true,
        ..Tally::default()
    };
    for pdu in &pdus {
        tally.agree::<LdapMessage<'_>, ldap::LdapMessage<'_>>("message", &pdu.der);
    }
    tally.assert_complete("LDAP through the generated types", pdus.len(), &["message"]);
}

mod snmp_captures {
    use super::snmp::*;
    use super::*;

    fn pdu_kind(pdus: &Pdus<'_>) -> &'static str {
        match pdus {
            Pdus::GetRequest(_) => "get-request",
            Pdus::GetNextRequest(_) => "get-next-request",
            Pdus::Response(_) => "response",
            Pdus::SetRequest(_) => "set-request",
            Pdus::Trap(_) => "trap (v1)",
            Pdus::GetBulkRequest(_) => "get-bulk-request",
            Pdus::InformRequest(_) => "inform-request",
            Pdus::SnmpV2Trap(_) => "snmpV2-trap",
            Pdus::Report(_) => "report",
        }
    }

    /// The version, which says whether the message is community-based (0, 1) or SNMPv3's (3): the
    /// first field, an INTEGER, after the SEQUENCE's header.
    fn version(der: &[u8]) -> Option<u8> {
        let after_length = match *der.get(1)? {
            short if short < 0x80 => 2,
            long => 2 + usize::from(long & 0x7f),
        };
        match der.get(after_length..after_length + 3)? {
            [0x02, 0x01, version] => Some(*version),
            _ => None,
        }
    }

    #[test]
    fn messages_of_net_snmp_round_trip() {
        // What the agent said and heard, and what the trap receiver did.
        let mut pdus = recording("snmp");
        pdus.extend(recording("snmptrap"));
        let mut tally = Tally::default();
        for pdu in &pdus {
            let data = match version(&pdu.der) {
                Some(3) => {
                    let Some(message) =
                        tally.check::<SnmpV3Message<'_>>("SNMPv3 message", &pdu.der)
                    else {
                        continue;
                    };
                    let parameters = message.msg_security_parameters.as_bytes();
                    tally.check::<UsmSecurityParameters<'_>>("USM security parameters", parameters);
                    match message.msg_data {
                        ScopedPduData::Plaintext(scoped) => scoped.data,
                        ScopedPduData::EncryptedPdu(_) => {
                            *tally.kinds.entry("encryptedPDU".into()).or_default() += 1;
                            continue;
                        }
                    }
                }
                version => {
                    let Some(message) = tally.check::<Message<'_>>("community message", &pdu.der)
                    else {
                        continue;
                    };
                    let name = if version == Some(0) { "v1" } else { "v2c" };
                    *tally.kinds.entry(format!("{name} message")).or_default() += 1;
                    message.data
                }
            };
            *tally.kinds.entry(pdu_kind(&data).to_owned()).or_default() += 1;
        }
        tally.assert_complete(
            "SNMP",
            pdus.len(),
            &[
                "v1 message",
                "v2c message",
                "SNMPv3 message",
                "USM security parameters",
                "encryptedPDU",
                "get-request",
                "get-next-request",
                "response",
                "set-request",
                "trap (v1)",
                "get-bulk-request",
                "inform-request",
                "snmpV2-trap",
                "report",
            ],
        );
    }

    fn generated_v1_kind(pdus: &v1::Pdus<'_>) -> &'static str {
        match pdus {
            v1::Pdus::GetRequest(_) => "v1 get-request",
            v1::Pdus::GetNextRequest(_) => "v1 get-next-request",
            v1::Pdus::GetResponse(_) => "v1 get-response",
            v1::Pdus::SetRequest(_) => "v1 set-request",
            v1::Pdus::Trap(_) => "v1 trap",
        }
    }

    fn generated_v2_kind(pdus: &v2::Pdus<'_>) -> &'static str {
        match pdus {
            v2::Pdus::GetRequest(_) => "get-request",
            v2::Pdus::GetNextRequest(_) => "get-next-request",
            v2::Pdus::GetBulkRequest(_) => "get-bulk-request",
            v2::Pdus::Response(_) => "response",
            v2::Pdus::SetRequest(_) => "set-request",
            v2::Pdus::InformRequest(_) => "inform-request",
            v2::Pdus::SnmpV2Trap(_) => "snmpV2-trap",
            v2::Pdus::Report(_) => "report",
        }
    }

    use super::generated_snmp::{
        rfc1157_snmp as v1, snmpv2_pdu as v2, snmpv3_message_syntax as v3,
        usm_security_parameters_syntax as usm,
    };

    /// The modules leave the PDUs of a message an open type (`ANY`): SNMPv1's message holds RFC
    /// 1157's PDUs, SNMPv2c's the same message with RFC 3416's, and SNMPv3's scoped PDU RFC 3416's.
    #[test]
    fn messages_of_net_snmp_round_trip_through_the_generated_types() {
        let mut pdus = recording("snmp");
        pdus.extend(recording("snmptrap"));
        let mut tally = Tally::default();
        for pdu in &pdus {
            let (data, v1_pdus) = match version(&pdu.der) {
                Some(3) => {
                    let Some(message) = tally.agree::<v3::Snmpv3Message<'_>, SnmpV3Message<'_>>(
                        "SNMPv3 message",
                        &pdu.der,
                    ) else {
                        continue;
                    };
                    tally.agree::<usm::UsmSecurityParameters<'_>, UsmSecurityParameters<'_>>(
                        "USM security parameters",
                        message.msg_security_parameters.as_bytes(),
                    );
                    match message.msg_data {
                        v3::ScopedPduData::Plaintext(scoped) => (scoped.data, false),
                        v3::ScopedPduData::EncryptedPdu(_) => {
                            *tally.kinds.entry("encryptedPDU".into()).or_default() += 1;
                            continue;
                        }
                    }
                }
                version => {
                    let Some(message) =
                        tally.agree::<v1::Message<'_>, Message<'_>>("community message", &pdu.der)
                    else {
                        continue;
                    };
                    (message.data, version == Some(0))
                }
            };
            let data = data.to_der().expect("an open type re-encodes");
            let kind = if v1_pdus {
                tally
                    .agree::<v1::Pdus<'_>, Pdus<'_>>("SNMPv1 PDUs", &data)
                    .map(|pdus| generated_v1_kind(&pdus))
            } else {
                tally
                    .agree::<v2::Pdus<'_>, Pdus<'_>>("SNMPv2 PDUs", &data)
                    .map(|pdus| generated_v2_kind(&pdus))
            };
            if let Some(kind) = kind {
                *tally.kinds.entry(kind.to_owned()).or_default() += 1;
            }
        }
        tally.assert_complete(
            "SNMP through the generated types",
            pdus.len(),
            &[
                "community message",
                "SNMPv3 message",
                "USM security parameters",
                "encryptedPDU",
                "SNMPv1 PDUs",
                "SNMPv2 PDUs",
                "v1 get-request",
                "v1 trap",
                "get-request",
                "get-next-request",
                "response",
                "set-request",
                "get-bulk-request",
                "inform-request",
                "snmpV2-trap",
                "report",
            ],
        );
    }
}
