//! Decodes an SNMP message (RFC 1157, RFC 3416, RFC 3412) with types made by the derives alone and
//! prints its variable bindings with their APPLICATION-tagged types, or for SNMPv3, the user and
//! engine of its security parameters and, unless it is encrypted, its scoped PDU.
//!
//! ```text
//! cargo run --example snmp                  # the embedded sample, a response made by pyasn1
//! cargo run --example snmp -- message.der   # one SNMP message, such as a UDP payload
//! ```

#[path = "../protocols/driver.rs"]
mod driver;
#[path = "../protocols/snmp.rs"]
mod snmp;

use std::fmt::Write as _;
use std::process::ExitCode;

use quarn::{Decode, Encode};

use quarn::asn1::OctetStringRef;
use snmp::{
    ApplicationSyntax, Message, ObjectSyntax, Pdu, Pdus, ScopedPduData, SimpleSyntax,
    SnmpV3Message, UsmSecurityParameters, VarBind, VarBindValue,
};

const SAMPLE: &[u8] = include_bytes!("../../tests/data/protocols/snmp-response.der");

fn value(value: &VarBindValue<'_>) -> String {
    match value {
        VarBindValue::Value(ObjectSyntax::Simple(simple)) => match simple {
            SimpleSyntax::Integer(n) => format!("INTEGER {n}"),
            SimpleSyntax::String(s) => {
                format!("OCTET STRING {:?}", String::from_utf8_lossy(s.as_bytes()))
            }
            SimpleSyntax::ObjectId(oid) => format!("OBJECT IDENTIFIER {oid}"),
        },
        VarBindValue::Value(ObjectSyntax::ApplicationWide(application)) => match application {
            ApplicationSyntax::IpAddress(a) => {
                let parts: Vec<String> = a.as_bytes().iter().map(u8::to_string).collect();
                format!("IpAddress {}", parts.join("."))
            }
            ApplicationSyntax::Counter(n) => format!("Counter32 {n}"),
            ApplicationSyntax::Timeticks(n) => format!("TimeTicks {n} ({} s)", n / 100),
            ApplicationSyntax::Arbitrary(o) => format!("Opaque, {} bytes", o.as_bytes().len()),
            ApplicationSyntax::BigCounter(n) => format!("Counter64 {n}"),
            ApplicationSyntax::UnsignedInteger(n) => format!("Unsigned32 {n}"),
        },
        VarBindValue::UnSpecified(_) => "unSpecified".to_owned(),
        VarBindValue::NoSuchObject(_) => "noSuchObject".to_owned(),
        VarBindValue::NoSuchInstance(_) => "noSuchInstance".to_owned(),
        VarBindValue::EndOfMibView(_) => "endOfMibView".to_owned(),
    }
}

/// What a PDU carries beside its bindings: the request it answers, or a v1 trap's sender.
fn request<'p, 'a>(
    kind: &'static str,
    pdu: &'p Pdu<'a>,
) -> (&'static str, String, &'p [VarBind<'a>]) {
    (
        kind,
        format!("request {}", pdu.request_id),
        &pdu.variable_bindings,
    )
}

/// The PDU's kind, what it carries beside its bindings, and the bindings.
fn pdu(data: &Pdus<'_>) -> String {
    let (kind, what, bindings) = match data {
        Pdus::GetRequest(pdu) => request("get-request", pdu),
        Pdus::GetNextRequest(pdu) => request("get-next-request", pdu),
        Pdus::Response(pdu) => request("response", pdu),
        Pdus::SetRequest(pdu) => request("set-request", pdu),
        Pdus::Trap(trap) => (
            "trap",
            format!("enterprise {}, {:?}", trap.enterprise, trap.generic_trap),
            &trap.variable_bindings[..],
        ),
        Pdus::GetBulkRequest(bulk) => (
            "get-bulk-request",
            format!("request {}", bulk.request_id),
            &bulk.variable_bindings[..],
        ),
        Pdus::InformRequest(pdu) => request("inform-request", pdu),
        Pdus::SnmpV2Trap(pdu) => request("snmpV2-trap", pdu),
        Pdus::Report(pdu) => request("report", pdu),
    };
    let mut report = format!("{kind}, {what}");
    for binding in bindings {
        let _ = write!(report, "\n  {} = {}", binding.name, value(&binding.value));
    }
    report
}

fn text(bytes: &OctetStringRef<'_>) -> String {
    String::from_utf8_lossy(bytes.as_bytes()).into_owned()
}

fn describe_v3(message: &SnmpV3Message<'_>) -> quarn::Result<String> {
    let security = UsmSecurityParameters::from_der(message.msg_security_parameters.as_bytes())?;
    let scoped = match &message.msg_data {
        ScopedPduData::Plaintext(scoped) => pdu(&scoped.data),
        ScopedPduData::EncryptedPdu(cipher) => {
            format!("encrypted, {} bytes", cipher.as_bytes().len())
        }
    };
    Ok(format!(
        "SNMPv3 message {}, user {:?}, engine {:02x?}: {scoped}",
        message.msg_global_data.msg_id,
        text(&security.msg_user_name),
        security.msg_authoritative_engine_id.as_bytes()
    ))
}

fn describe(der: &[u8]) -> quarn::Result<(String, Vec<u8>)> {
    // SNMPv3 has its header SEQUENCE where the others have their community, so the first decoding
    // fails there on a v3 message.
    let message = match Message::from_der(der) {
        Ok(message) => message,
        Err(err) => {
            let Ok(message) = SnmpV3Message::from_der(der) else {
                return Err(err);
            };
            return Ok((describe_v3(&message)?, message.to_der()?));
        }
    };
    let version = match message.version {
        0 => "SNMPv1",
        _ => "SNMPv2c",
    };
    let report = format!(
        "{version} message, community {:?}: {}",
        text(&message.community),
        pdu(&message.data)
    );
    Ok((report, message.to_der()?))
}

fn main() -> ExitCode {
    driver::main(
        "snmp",
        "an SNMP message",
        ("snmp-response.der", SAMPLE),
        describe,
    )
}
